/*
 * Measures the app in child processes and turns what they print into rows of a table, each with a
 * limit and whether it was met. RunProgram spawns a child and collects its output, RunTask parses
 * that into Results, and RunAgainstServer does the same with a FloodingServer alive in this
 * process. The bare window is measured first, because its time and memory are the base for later
 * limits. A child that fails throws and ends the measuring, whereas a moment that a run did not
 * reach is merely absent from its Results.
 */
#include "WindowFigures.h"

#include "FloodingServer.h"
#include "Measures.h"
#include "Support/Engine/TemporaryFolder.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

extern char** environ;

namespace WindowFigures {

namespace {

using Measures::Format;

// The row titles in Measure say "median of 5" in words, and the launch limit is called "twice"
// there, so those texts change along with these numbers.
constexpr int launchesTimed = 5;
constexpr double launchLimitRatio = 2;
constexpr double restCpuLimitPercent = 2;
constexpr double localGameLimitMiB = 120;
constexpr double everyScreenLimitMiB = 220;
constexpr double floodSeconds = 150;
constexpr double silentServerSeconds = 20;
/// What one message may unpack to.
constexpr double floodLimitMiB = 32;
constexpr double floodMenuLimitRatio = 2;
/// Long enough for every push to have been sent and handled.
constexpr double fastServerSeconds = 45;
constexpr double fastTapLimitSeconds = 0.5;
constexpr double longPushesSeconds = 45;
constexpr double longPushesFramesLimit = 20;

using Results = std::map<std::string, double, std::less<>>;

/// The environment, with rendering in software as on a machine without a graphics card.
std::vector<std::string> ChildEnvironment() {
    // An inherited value is dropped rather than passed on beside this one, since a name that
    // occurs twice in an environment has no certain winner.
    std::vector<std::string> variables{"LIBGL_ALWAYS_SOFTWARE=1"};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LIBGL_ALWAYS_SOFTWARE=")) {
            variables.emplace_back(*variable);
        }
    }
    return variables;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// the spawn has returned. The null at the end closes the list, as posix_spawn requires for both
// arguments and environment.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// A program's run: what it printed and the kernel's account of it.
struct Run {
    std::string output;
    rusage usage{};
    Measures::Clock::time_point start;
};

/// Runs the program with the arguments. Its output is read, or with `outputTo`, sent to that file descriptor.
Run RunProgram(std::vector<std::string> arguments, std::vector<std::string> environment,
               std::optional<int> outputTo = std::nullopt) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With `outputTo` the pipe carries nothing, but the child still inherits its write end, so the
    // read loop below lasts until the child is gone and the output stays empty.
    posix_spawn_file_actions_adddup2(&actions, outputTo.value_or(pipe[1]), STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);

    Run run;
    pid_t child = 0;
    auto argumentPointers = PointersTo(arguments);
    auto environmentPointers = PointersTo(environment);
    // Taken just before the spawn, so that launch times include starting the process.
    run.start = Measures::Clock::now();
    // posix_spawn returns the error number itself and does not search PATH, so the first argument
    // has to be a path to the program.
    const int failure = posix_spawn(&child, argumentPointers[0], &actions, nullptr, argumentPointers.data(),
                                    environmentPointers.data());
    // The parent's own write end must be closed before reading starts. A read reports the end only
    // once no process holds a write end, so the loop below would otherwise never finish.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failure != 0) {
        ::close(pipe[0]);
        throw std::runtime_error(fmt::format("Cannot start {}", arguments[0]));
    }

    std::array<char, 4096> chunk{};
    // The pipe is drained before the child is waited for. In the other order, a child that prints
    // more than the pipe holds would block, and the two would wait for each other. A count of zero
    // is the end and a negative one an error; both leave the loop.
    for (ssize_t count = 0; (count = ::read(pipe[0], chunk.data(), chunk.size())) > 0;) {
        run.output.append(chunk.data(), static_cast<std::size_t>(count));
    }
    ::close(pipe[0]);
    int status = 0;
    // Waiting this way also yields the resource usage of this one child, from which
    // RunMeasuringPeak takes the peak.
    wait4(child, &status, 0, &run.usage);
    // Death by a signal counts as a failure too. A run stopped by the child's MemoryCeiling does
    // not, as it exits with success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed after printing: {}", fmt::join(arguments, " "), run.output));
    }
    return run;
}

/// Each moment that the child reports as "...Nanoseconds" comes back also as "...Seconds" since its start.
Results RunTask(const std::filesystem::path& program, std::string_view task, const std::filesystem::path& dataFolder,
                std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{program.string(), std::string(childOption), std::string(task),
                                       dataFolder.string()};
    std::ranges::move(more, std::back_inserter(arguments));
    const Run run = RunProgram(std::move(arguments), ChildEnvironment());
    Results results;
    std::istringstream lines(run.output);
    // Names and values alternate, split at whitespace. A name that is printed twice keeps its last
    // value.
    for (std::string name; lines >> name;) {
        lines >> results[name];
    }
    const double start = std::chrono::duration<double>(run.start.time_since_epoch()).count();
    // The child's moments and the start are on the same clock, so they can be subtracted: a first
    // frame at 12.5e9 ns after a start at 12.1 s gives 0.4 s.
    results["launchSeconds"] = results["firstFrameNanoseconds"] / 1e9 - start;
    if (results.contains("firstPictureNanoseconds")) {
        results["pictureSeconds"] = results["firstPictureNanoseconds"] / 1e9 - start;
    }
    // Walks a copy, because the body adds entries to the results. With a start at 12.1 s,
    // menuNanoseconds of 15.5e9 adds menuSeconds of 3.4 and stays itself.
    for (const auto moments = results; const auto& [name, nanoseconds] : moments) {
        if (constexpr std::string_view suffix = "Nanoseconds"; name.ends_with(suffix)) {
            results[name.substr(0, name.size() - suffix.size()) + "Seconds"] = nanoseconds / 1e9 - start;
        }
    }
    return results;
}

/// Adds how many connections the server took, and how many messages it sent on them.
Results RunAgainstServer(const std::filesystem::path& program, FloodingServer::Manner manner, double seconds,
                         std::string_view task = "server") {
    // Holds both the certificate and the child's data. As it is declared first, it outlasts the
    // server and the child.
    const TemporaryFolder folder;
    const auto files = LocalServer::EnsureLocalhostCertificate(folder.path());
    Results results;
    {
        const FloodingServer server(files, manner);
        // The child reads these texts by position: seconds, port, certificate. The server's counts
        // are taken once the child has ended, while the server still exists.
        results = RunTask(program, task, folder.path() / "data",
                          {fmt::format("{}", seconds), std::to_string(server.port()), files.certificate.string()});
        results["connections"] = static_cast<double>(server.connectionCount());
        results["messages"] = static_cast<double>(server.messageCount());
    }
    return results;
}

/// The seconds of a moment that a run may not have reached.
std::string SecondsOf(const Results& run, const std::string& moment) {
    const auto found = run.find(moment);
    return found == run.end() ? "never" : Format(found->second, 2) + " s";
}

/// What to say of a run that had to be stopped, as it held too much memory.
std::string StoppedNote(const Results& run) {
    // The child prints this moment only when its MemoryCeiling ended the run, with the peak right
    // after it, so the peak is there to be read.
    return run.contains("stoppedSeconds") ? fmt::format("; stopped after {}, as it held {:.0f} MiB",
                                                        SecondsOf(run, "stoppedSeconds"), run.at("peakMiB"))
                                          : "";
}

double Median(const std::vector<Results>& runs, std::string_view name) {
    std::vector<double> values;
    for (const Results& run : runs) {
        // Throws if one of the runs lacks the figure, so a median is not quietly taken over fewer
        // runs.
        values.push_back(run.at(std::string(name)));
    }
    return Measures::Median(values);
}

void AddRest(FigureTable& table, const Results& app, std::string_view place, std::string_view description) {
    const double frames = app.at(fmt::format("{}RestFrames", place));
    const double cpu = app.at(fmt::format("{}RestCpuPercent", place));
    // The frame count must be exactly zero, so a single redraw fails the row, while the CPU share
    // may reach its limit.
    table.Add({fmt::format("At rest {}, for 5 s", description),
               fmt::format("{} frames drawn, {}% of a core", frames, Format(cpu, 2)),
               fmt::format("no frame drawn, {}% of a core", restCpuLimitPercent),
               frames == 0 && cpu <= restCpuLimitPercent});
}

/// The tours walk through every screen of the app, each drawn by the real renderer offscreen at 1280x720. They run
/// under a child of this program's, which is small when it starts them.
double PeakMiBOfTheTours(const std::filesystem::path& program) {
    const TemporaryFolder pictures;
    // The tours get this variable through the process between, since RunMeasuringPeak passes its
    // own environment on.
    auto environment = ChildEnvironment();
    environment.push_back("VARNEL_SCREENSHOTS=" + pictures.path().string());
    // Linux carries the peak of a process over exec, so tours started straight from a large
    // process could show that one's peak instead of their own. Hence the small child between.
    const Run run =
        RunProgram({program.string(), std::string(peakOption), (program.parent_path() / "tour-tests").string(),
                    "--gtest_filter=*1280x720", "--gtest_brief=1"},
                   environment);
    std::istringstream output(run.output);
    std::string name;
    double peakMiB = 0;
    // Output without the expected line ends in an exception, not in a peak of 0 that would pass
    // the limit.
    if (!(output >> name >> peakMiB) || name != "peakMiB") {
        throw std::runtime_error("The tours' peak memory was not reported: " + run.output);
    }
    return peakMiB;
}

} // namespace

void RunMeasuringPeak(std::span<const std::string_view> command) {
    std::vector<std::string> arguments(command.begin(), command.end());
    if (arguments.empty()) {
        throw std::invalid_argument("There is no program to measure");
    }
    // The program's standard output is sent to standard error, so that this process's own output
    // is just the line that PeakMiBOfTheTours parses.
    const Run run = RunProgram(std::move(arguments), ChildEnvironment(), STDERR_FILENO);
    // Linux gives ru_maxrss in KiB: 204800 becomes 200 MiB.
    fmt::print("peakMiB {}\n", static_cast<double>(run.usage.ru_maxrss) / 1024);
}

void Measure(FigureTable& table, const std::filesystem::path& program) {
    // A player launches the app on the data folder of the launch before; the first one, which sets it up, is not timed.
    const TemporaryFolder dataFolder;
    RunTask(program, "launch", dataFolder.path());
    std::vector<Results> bare;
    std::vector<Results> launches;
    // The bare window and the app take turns, so a slow change in the machine's load falls on both
    // medians alike.
    for (int launch = 0; launch < launchesTimed; ++launch) {
        bare.push_back(RunTask(program, "bare", dataFolder.path()));
        launches.push_back(RunTask(program, "launch", dataFolder.path()));
    }
    const double bareSeconds = Median(bare, "launchSeconds");
    const double launchSeconds = Median(launches, "launchSeconds");
    const double bareMiB = bare.back().at("peakMiB");
    table.Add({"The bare SDL and GL window, software rendering: its picture (median of 5); its memory",
               fmt::format("{} s; {} MiB", Format(bareSeconds, 3), Format(bareMiB, 1)), "(for scale)", true});
    // The limit moves with the machine: a bare window at 0.2 s allows the launch 0.4 s, the limit
    // itself included.
    table.Add({"Launch to the intro's first frame, which is black (median of 5 launches after the first)",
               fmt::format("{} s (its first picture: {} s)", Format(launchSeconds, 3),
                           Format(Median(launches, "pictureSeconds"), 3)),
               fmt::format("{} s, twice the bare window", Format(bareSeconds * launchLimitRatio, 3)),
               launchSeconds <= bareSeconds * launchLimitRatio});

    // A new folder, so this run sets up its data from nothing and meets no files of the launches
    // above.
    const TemporaryFolder freshDataFolder;
    const Results app = RunTask(program, "app", freshDataFolder.path());
    AddRest(table, app, "menu", "in the menu");
    AddRest(table, app, "board", "on a five-seat board");
    const double localGameMiB = app.at("peakMiB");
    // The limit is on the growth over the bare window, which leaves out what the window and the
    // software renderer need by themselves. A peak of 200 MiB over a bare 90 is 110, within 120.
    table.Add({fmt::format("Peak memory in a local game: five seats, {} of the person's turns in the window",
                           app.at("turnsPlayed")),
               fmt::format("{} MiB, the bare window + {}", Format(localGameMiB, 1), Format(localGameMiB - bareMiB, 1)),
               fmt::format("the bare window + {} MiB", localGameLimitMiB),
               localGameMiB - bareMiB <= localGameLimitMiB});

    MeasureFlood(table, program);
    MeasureFastServer(table, program);
    MeasureLongPushes(table, program);

    const std::string everyScreen = "Peak memory after visiting every screen: the tours, drawn offscreen";
    // This row comes last because the function returns here when the tours are not built; a row
    // added below would be skipped with it.
    if (!std::filesystem::exists(program.parent_path() / "tour-tests")) {
        table.AddMissing(everyScreen, "", "build the target tour-tests beside this program");
        return;
    }
    const double toursMiB = PeakMiBOfTheTours(program);
    table.Add(
        {everyScreen, fmt::format("{} MiB, the bare window + {}", Format(toursMiB, 1), Format(toursMiB - bareMiB, 1)),
         fmt::format("the bare window + {} MiB", everyScreenLimitMiB), toursMiB - bareMiB <= everyScreenLimitMiB});
}

/// Against a server that sends, as fast as the app takes them, messages that it cannot decode; beside one that is
/// silent.
void MeasureFlood(FigureTable& table, const std::filesystem::path& program) {
    const Results silent = RunAgainstServer(program, FloodingServer::Manner::Silent, silentServerSeconds);
    const Results flood = RunAgainstServer(program, FloodingServer::Manner::Flooding, floodSeconds);
    // The silent run sets the pace: a menu after 3 s there allows 6 s under the flood. If that run
    // never reached its menu, the lookup throws, as there would be nothing to compare with.
    const double menuLimit = silent.at("menuSeconds") * floodMenuLimitRatio;
    // The verdict tests for the answered tap first. The child reports it only after the menu's
    // moment, so the lookup that follows finds its entry.
    table.Add(
        {fmt::format("A server floods the app for {} s with messages that it cannot decode ({:.0f} of 1 KiB on {} "
                     "connections): the menu, and the tab that a tap there opens",
                     floodSeconds, flood.at("messages"), flood.at("connections")),
         fmt::format("{} and {} (with a silent server: {} and {}){}", SecondsOf(flood, "menuSeconds"),
                     SecondsOf(flood, "tapAnsweredSeconds"), SecondsOf(silent, "menuSeconds"),
                     SecondsOf(silent, "tapAnsweredSeconds"), StoppedNote(flood)),
         fmt::format("twice the silent server's menu, {} s", Format(menuLimit, 2)),
         flood.contains("tapAnsweredSeconds") && flood.at("menuSeconds") <= menuLimit});
    // A child prints its peak both when its time is up and when MemoryCeiling stops it, so the
    // growth can be worked out in either case.
    const double growthMiB = flood.at("peakMiB") - silent.at("peakMiB");
    table.Add(
        {fmt::format("Peak memory through those {} s", floodSeconds),
         fmt::format("{} MiB, the app with a silent server + {}", Format(flood.at("peakMiB"), 1), Format(growthMiB, 1)),
         fmt::format("+ {} MiB, what one message may unpack to", floodLimitMiB), growthMiB <= floodLimitMiB});
}

/// Against a server that behaves: all that it pushes is handled, on one connection, while the menu answers a tap.
void MeasureFastServer(FigureTable& table, const std::filesystem::path& program) {
    const Results run = RunAgainstServer(program, FloodingServer::Manner::Behaving, fastServerSeconds);
    const auto pushed = static_cast<double>(FloodingServer::pushesAtOnce +
                                            FloodingServer::pushesASecond * FloodingServer::steadySeconds);
    // The first connection is no cut-off: three connections mean two. If the app never connected
    // this is -1, which fails the row as well.
    const double cutOffs = run.at("connections") - 1;
    // Both moments count from the child's start, which cancels out: a tap at 3.9 s answered at 4.1
    // s took 0.2 s. An unanswered tap leaves this empty, and the row then fails before the value
    // is read.
    const std::optional<double> tapSeconds = run.contains("tapAnsweredSeconds")
                                                 ? std::optional(run.at("tapAnsweredSeconds") - run.at("tapSeconds"))
                                                 : std::nullopt;
    table.Add(
        {fmt::format("A server that behaves pushes another player's moves: {} at once, then {} a second for {} s: "
                     "its connection cut off; the pushes handled; a tap in the menu answered meanwhile",
                     FloodingServer::pushesAtOnce, FloodingServer::pushesASecond, FloodingServer::steadySeconds),
         fmt::format("{:.0f} times; {:.0f} of {:.0f} (the server sent {:.0f}); {}", cutOffs, run.at("pushesHandled"),
                     pushed, run.at("messages"), tapSeconds ? Format(*tapSeconds, 3) + " s" : "never"),
         fmt::format("never; every one; {} s", Format(fastTapLimitSeconds, 1)),
         cutOffs == 0 && run.at("pushesHandled") == pushed && tapSeconds && *tapSeconds <= fastTapLimitSeconds});
}

/// Against a server that pushes a few moves at once, each of which unpacks to nearly the most that a message may: the
/// frames go on meanwhile, and a tap is answered.
void MeasureLongPushes(FigureTable& table, const std::filesystem::path& program) {
    // This task, unlike the plain one, also reports pushesTookSeconds and slowestFramesASecond,
    // which the lines below look up without a fallback.
    const Results run =
        RunAgainstServer(program, FloodingServer::Manner::PushingLong, longPushesSeconds, "server-counting-frames");
    const auto pushed = static_cast<double>(FloodingServer::longPushes);
    const std::optional<double> tapSeconds = run.contains("tapAnsweredSeconds")
                                                 ? std::optional(run.at("tapAnsweredSeconds") - run.at("tapSeconds"))
                                                 : std::nullopt;
    // Covers the time from connecting to the last push handled, so the quiet seconds after it
    // cannot make the figure look better or worse.
    const double frames = run.at("slowestFramesASecond");
    table.Add({fmt::format("A server pushes {} valid moves of about 34 KB at once, each unpacking to 33.5 MB: the "
                           "pushes handled; frames a second meanwhile, at the slowest; a tap in the menu answered",
                           FloodingServer::longPushes),
               fmt::format("{:.0f} of {:.0f} in {} s; {:.0f}; {}", run.at("pushesHandled"), pushed,
                           Format(run.at("pushesTookSeconds"), 2), frames,
                           tapSeconds ? Format(*tapSeconds, 3) + " s" : "never"),
               fmt::format("every one; at least {:.0f}; {} s", longPushesFramesLimit, Format(fastTapLimitSeconds, 1)),
               run.at("pushesHandled") == pushed && frames >= longPushesFramesLimit && tapSeconds &&
                   *tapSeconds <= fastTapLimitSeconds});
}

} // namespace WindowFigures
