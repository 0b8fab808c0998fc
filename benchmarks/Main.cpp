/*
 * Chooses from the first command-line option what to run: a helper mode for the window figures, a
 * single group of figures, the benchmarks, or benchmarks and figures together. Measuring functions
 * fill a FigureTable, whose verdict becomes the exit status, so a script can tell a missed limit
 * from a pass. Exceptions from anywhere below end in main as a message and a failure status.
 */
#include "AppFigures.h"
#include "ServerFigures.h"
#include "Support/ServerProcess.h"
#include "WindowFigures.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr std::string_view usage =
    R"(Usage: varnel-bench [--figures | --flood | --fast-server | --long-pushes | --server-figures [SERVER] |
                    BENCHMARK OPTIONS]
With no options, runs the benchmarks of the parts and then measures the whole app's figures. --figures measures only
those, --flood only those of the app against a server that floods it, and --fast-server only that of the app against
a server that behaves and pushes many moves fast, --long-pushes only that against one that pushes a few moves that each
unpack to nearly the most that a message may; the benchmarks' own options, such as
--benchmark_filter, run only the benchmarks. The figures that need a window are taken on the current display, which
xvfb-run can give. --server-figures measures only the local server's figures under load, of the varnel-server beside
this program or of SERVER.
)";

void RunBenchmarks(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

/// The test device reports what goes wrong in the app as failures, which would make its figures worthless.
bool Report(const FigureTable& table) {
    // Printed before the check, so the numbers can be seen even when they do not count.
    table.Print();
    if (testing::UnitTest::GetInstance()->Failed()) {
        fmt::print(stderr, "\nThe app went wrong while it was measured, so these figures do not count.\n");
        return false;
    }
    return table.allHold();
}

bool MeasureFigures() {
    FigureTable table;
    AppFigures::MeasureBoardAndSandbox(table);
    AppFigures::MeasureWholeGame(table);
    AppFigures::MeasureGrowth(table);
    ServerFigures::Measure(table, ServerProcess::BesideThisProgram());
    // Only the presence of either variable is tested, not whether a display answers.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        WindowFigures::Measure(table, std::filesystem::read_symlink("/proc/self/exe"));
    } else {
        // Recorded as a figure that does not hold, so a full run without a display ends in failure
        // instead of quietly skipping the window.
        table.AddMissing("The figures in a window", "", "there is no display; run this under xvfb-run");
    }
    return Report(table);
}

} // namespace

int main(int argumentCount, char** arguments) {
    // Views of the argument strings, taken before the benchmark library removes its own options
    // from the array. The checks further down still see the options as they were given.
    const std::vector<std::string_view> options(arguments + 1, arguments + argumentCount);
    try {
        // The helper modes come first and print no table. This one needs two values after the
        // option; whatever follows them is passed on as it is.
        if (options.size() >= 3 && options[0] == WindowFigures::childOption) {
            WindowFigures::RunChild(options[1], options[2], std::span(options).subspan(3));
            return EXIT_SUCCESS;
        }
        if (!options.empty() && options[0] == WindowFigures::peakOption) {
            WindowFigures::RunMeasuringPeak(std::span(options).subspan(1));
            return EXIT_SUCCESS;
        }
        if (!options.empty() && (options[0] == "--help" || options[0] == "-h")) {
            fmt::print("{}", usage);
            return EXIT_SUCCESS;
        }
        if (!options.empty() &&
            (options[0] == "--flood" || options[0] == "--fast-server" || options[0] == "--long-pushes")) {
            FigureTable table;
            // The link gives the path of the running binary, whatever directory or name it was
            // started by.
            const auto program = std::filesystem::read_symlink("/proc/self/exe");
            if (options[0] == "--flood") {
                WindowFigures::MeasureFlood(table, program);
            } else if (options[0] == "--fast-server") {
                WindowFigures::MeasureFastServer(table, program);
            } else {
                WindowFigures::MeasureLongPushes(table, program);
            }
            table.Print();
            return table.allHold() ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        if (!options.empty() && options[0] == "--server-figures" && options.size() <= 2) {
            FigureTable table;
            // A server named on the command line takes the place of the one beside this program.
            ServerFigures::Measure(table, options.size() == 2 ? options[1] : ServerProcess::BesideThisProgram());
            return Report(table) ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        // The two conditions overlap on purpose: no options runs both parts, --figures only the
        // second, and anything else, such as --benchmark_filter, only the first.
        if (options.empty() || options[0] != "--figures") {
            RunBenchmarks(argumentCount, arguments);
        }
        if (options.empty() || options[0] == "--figures") {
            return MeasureFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "varnel-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
