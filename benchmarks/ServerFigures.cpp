#include "ServerFigures.h"

#include "LocalServer/Services.h"
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"
#include "LocalServer/Wire/Fields.h"
#include "LocalServer/Wire/Payload.h"
#include "Measures.h"
#include "Support/Engine/TemporaryFolder.h"
#include "Support/LingeringClient.h"
#include "Support/Mailbox.h"
#include "Support/ServerProcess.h"
#include "Support/WebSocketProbe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace ServerFigures {
namespace {

using LocalServer::Json;
using Client = std::unique_ptr<WebSocketProbe>;

constexpr double latencyLimit = 0.2;
/// Beside connections that hold what the server keeps for them.
constexpr double newcomerLimit = 1;
constexpr double accountLimit = 1;
constexpr double memoryLimitMiB = 512;
/// How long the server is watched while it works through the sign-ins: long enough for every message to
/// arrive and be taken up, however the server takes them up.
constexpr auto signInWatch = std::chrono::seconds(15);
/// How long the server has to give back what the closed connections held.
constexpr auto afterClosing = std::chrono::seconds(3);
constexpr const char* email = "a@b.org";

/// Also what the probe waits for an event at most.
constexpr Platform::WebSocketTiming patientTiming{.connectWait = std::chrono::seconds(30)};

/// Readies a data folder before the server starts on it.
using Preparation = std::function<void(const std::filesystem::path& dataFolder)>;

class Server {
public:
    /// `prepare` fills the server's data folder before the server starts.
    explicit Server(const std::filesystem::path& program, const Preparation& prepare = {}) {
        if (prepare) {
            prepare(folder_.path());
        }
        process_.emplace(program, folder_.path(), "0");
        if (!process_->firstLine.starts_with("varnel-server: Listening")) {
            throw std::runtime_error("the server did not start: " + process_->firstLine);
        }
    }

    std::uint16_t port() const { return static_cast<std::uint16_t>(std::stoi(process_->port())); }

    /// Connected, or none after a long wait.
    Client TryToConnect() const {
        auto client = std::make_unique<WebSocketProbe>(port(), folder_.path() / "certificate.pem", patientTiming);
        return client->Connect() == "opened" ? std::move(client) : nullptr;
    }

    Client Connect() const {
        Client client = TryToConnect();
        if (!client) {
            throw std::runtime_error("the server took no connection");
        }
        return client;
    }

    /// The first answer to a message of one request, on a connection of its own. A device asks once for each type.
    Json Ask(const std::string& deviceId, const std::string& type, Json data) const {
        const Client client = Connect();
        (*client)->Send(Pack(deviceId, {Request(type, "ask-" + type, std::move(data))}));
        return LocalServer::Unpack(client->NextMessage());
    }

    /// Seconds from a new client's connecting to its first answer; none when it took too long.
    std::optional<double> TimeAFirstAnswer(const std::string& deviceId) const {
        return TimeAFirstAnswer(Pack(deviceId, {Request("1000", "first", Json::object())}));
    }

    /// The same, for a first message of the client's own.
    std::optional<double> TimeAFirstAnswer(const LocalServer::Bytes& payload) const {
        const auto start = Measures::Clock::now();
        const Client client = TryToConnect();
        if (!client) {
            return std::nullopt;
        }
        (*client)->Send(payload);
        if (client->NextEvent() != "message") {
            return std::nullopt;
        }
        return Measures::SecondsSince(start);
    }

    double ResidentMiB(std::string_view field) const {
        std::ifstream status("/proc/" + std::to_string(process_->id()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) {
                return std::stod(line.substr(field.size())) / 1024.0;
            }
        }
        throw std::runtime_error("the kernel does not say how much memory the server holds");
    }

    const std::filesystem::path& folder() const { return folder_.path(); }

    /// Before the clients go, so that none waits for its goodbye.
    void Kill() { process_->End(SIGKILL); }

    static Json Request(const std::string& type, const std::string& id, Json data) {
        return {{"data", std::move(data)}, {"request_type", type}, {"request_id", id}, {"timestamp", 1.5}};
    }

    static LocalServer::Bytes Pack(const std::string& deviceId, Json requests) {
        const Json header = {{"version", "1.0.0"},     {"udid", deviceId}, {"session_id", "bench"},
                             {"login_token", nullptr}, {"platform", "1"},  {"debug", "0"}};
        LocalServer::Bytes payload = LocalServer::Pack({{"header", header}, {"requests", std::move(requests)}});
        if (LocalServer::UnpackedSizeOf(payload) == LocalServer::maxUnpackedSize) {
            throw std::runtime_error("a message of the bench is too long for the server");
        }
        return payload;
    }

private:
    TemporaryFolder folder_;
    std::optional<ServerProcess> process_;
};

/// One new client after another.
std::optional<double> SlowestOfThreeFirstAnswers(const Server& server) {
    std::optional<double> slowest = 0;
    for (int newcomer = 0; newcomer < 3 && slowest; ++newcomer) {
        const std::optional<double> seconds = server.TimeAFirstAnswer("newcomer-" + std::to_string(newcomer));
        slowest = seconds ? std::max(*slowest, *seconds) : seconds;
    }
    return slowest;
}

std::string Latency(std::optional<double> seconds) {
    return seconds ? Measures::Format(*seconds, 3) + " s" : "over 30 s";
}

/// Seconds from connecting to the answer of one request, which must succeed; none when it took too long.
std::optional<double> TimeAnAnswer(const Server& server, const std::string& deviceId, const std::string& requestId,
                                   const std::string& type, Json data) {
    const auto start = Measures::Clock::now();
    const Client client = server.TryToConnect();
    if (!client) {
        return std::nullopt;
    }
    (*client)->Send(Server::Pack(deviceId, {Server::Request(type, requestId, std::move(data))}));
    LocalServer::Bytes payload;
    try {
        payload = client->NextMessage();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    const double seconds = Measures::SecondsSince(start);
    if (const Json answer = LocalServer::Unpack(payload); answer.at("status") != "0") {
        throw std::runtime_error(fmt::format("the server refused a timed request {}: {}", type, answer.dump()));
    }
    return seconds;
}

/// What an earlier flood of code requests left behind.
void FillOutbox(const std::filesystem::path& dataFolder, int mails) {
    std::filesystem::create_directories(dataFolder / "outbox");
    for (int number = 1; number <= mails; ++number) {
        std::ofstream(dataFolder / "outbox" / fmt::format("{:04}.txt", number))
            << "To: someone@b.org\nSubject: Welcome to Varnel\n\nYour verification code: 123456\n";
    }
}

/// A code request to a server whose outbox an earlier flood of code requests has filled.
void MeasureCodeRequestBesideFullOutbox(FigureTable& table, const std::filesystem::path& program) {
    constexpr int mails = 100'000;
    Server server(program, [](const std::filesystem::path& folder) { FillOutbox(folder, mails); });
    server.Ask("asker", "1000", Json::object());
    std::optional<double> slowest = 0;
    for (int request = 0; request < 3 && slowest; ++request) {
        const auto seconds = TimeAnAnswer(server, "asker", fmt::format("code-{}", request), "1090",
                                          {{"email", fmt::format("new-{}@b.org", request)}});
        slowest = seconds ? std::max(*slowest, *seconds) : seconds;
    }
    server.Kill();
    table.Add({fmt::format("Server: a code request, with its handshake, slowest of three, with {} mails in the outbox",
                           mails),
               Latency(slowest), Measures::Format(accountLimit, 1) + " s", slowest && *slowest <= accountLimit});
}

/// Each guessing connection sends a long queue of sign-ins, each to an address without an account, so that
/// every one of them is hashed; they come from one device, for new devices are paced.
void MeasureKnownSignInBesideGuessers(FigureTable& table, const std::filesystem::path& program) {
    constexpr int guessers = 100;
    constexpr int guessesEach = 1'000;
    Server server(program);
    server.Ask("owner", "1090", {{"email", email}});
    server.Ask("owner", "1091",
               {{"email", email}, {"password", "easel"}, {"verification_code", SecretInLastMailOf(server.folder())}});

    std::vector<Client> clients;
    for (int guesser = 0; guesser < guessers; ++guesser) {
        Json requests = Json::array();
        for (int guess = 0; guess < guessesEach; ++guess) {
            const std::string address = fmt::format("nobody-{}-{}@b.org", guesser, guess);
            requests.push_back(Server::Request("1092", fmt::format("{}-{}", guesser, guess),
                                               {{"email", address}, {"password", "guess"}}));
        }
        clients.push_back(server.Connect());
        (*clients.back())->Send(Server::Pack("guesser", std::move(requests)));
    }
    clients.front()->NextMessage();

    std::optional<double> slowest = 0;
    for (int signIn = 0; signIn < 3 && slowest; ++signIn) {
        const auto seconds = TimeAnAnswer(server, "owner", fmt::format("sign-in-{}", signIn), "1092",
                                          {{"email", email}, {"password", "easel"}});
        slowest = seconds ? std::max(*slowest, *seconds) : seconds;
    }
    server.Kill();
    table.Add({fmt::format("Server: the owner's sign-in from a device that the account knows, with its handshake, "
                           "slowest of three, while {} connections send {} guesses each",
                           guessers, guessesEach),
               Latency(slowest), Measures::Format(accountLimit, 1) + " s", slowest && *slowest <= accountLimit});
}

/// Seconds from connecting to an open WebSocket; none when it took too long.
std::optional<double> TimeAHandshake(const Server& server) {
    const auto start = Measures::Clock::now();
    const Client client = server.TryToConnect();
    return client ? std::optional(Measures::SecondsSince(start)) : std::nullopt;
}

/// The guessers connect first, and then send their queues all at once, which is when the hashers begin. The
/// newcomers come one after another from that moment on, the first of them at once.
void MeasureHandshakeAsGuessersBegin(FigureTable& table, const std::filesystem::path& program) {
    constexpr int guessers = 100;
    constexpr int guessesEach = 1'000;
    Server server(program);
    std::vector<LocalServer::Bytes> queues;
    for (int guesser = 0; guesser < guessers; ++guesser) {
        Json requests = Json::array();
        for (int guess = 0; guess < guessesEach; ++guess) {
            requests.push_back(
                Server::Request("1092", fmt::format("{}-{}", guesser, guess),
                                {{"email", fmt::format("nobody-{}-{}@b.org", guesser, guess)}, {"password", "guess"}}));
        }
        queues.push_back(Server::Pack("guesser", std::move(requests)));
    }
    std::vector<Client> clients;
    for (int guesser = 0; guesser < guessers; ++guesser) {
        clients.push_back(server.Connect());
    }
    for (int guesser = 0; guesser < guessers; ++guesser) {
        (*clients[guesser])->Send(queues[guesser]);
    }
    std::optional<double> slowest = 0;
    for (int newcomer = 0; newcomer < 3 && slowest; ++newcomer) {
        const std::optional<double> seconds = TimeAHandshake(server);
        slowest = seconds ? std::max(*slowest, *seconds) : seconds;
    }
    server.Kill();
    table.Add({fmt::format("Server: a newcomer's handshake, slowest of three from the first second on, as {} "
                           "connections begin to send {} guesses each",
                           guessers, guessesEach),
               Latency(slowest), Measures::Format(newcomerLimit, 1) + " s", slowest && *slowest <= newcomerLimit});
}

/// Each busy connection sends its whole queue of cheap requests at once, as a client does, and the newcomers are
/// timed once the server has begun to answer. The busy connections are of one device, for new devices are paced. Not
/// every busy connection has its first answer by then: those whose messages do not fit the server's budget wait until
/// others are done.
void MeasureFirstAnswerWhileBusy(FigureTable& table, const std::filesystem::path& program, int connections,
                                 int requestsEach) {
    Server server(program);
    std::vector<Client> busy;
    for (int connection = 0; connection < connections; ++connection) {
        Json requests = Json::array();
        for (int i = 0; i < requestsEach; ++i) {
            requests.push_back(Server::Request("1001", fmt::format("push-{}-{}", connection, i), {{"token", "push"}}));
        }
        busy.push_back(server.Connect());
        (*busy.back())->Send(Server::Pack("busy", std::move(requests)));
    }
    busy.front()->NextMessage();

    const std::optional<double> slowest = SlowestOfThreeFirstAnswers(server);
    server.Kill();
    table.Add({fmt::format("Server: another client's handshake and first answer, slowest of three, while {} "
                           "connections each send {} cheap requests",
                           connections, requestsEach),
               Latency(slowest), Measures::Format(latencyLimit, 1) + " s", slowest && *slowest <= latencyLimit});
}

/// For scale: most of it is the client's own work.
void MeasureFirstAnswerWhileIdle(FigureTable& table, const std::filesystem::path& program) {
    Server server(program);
    const std::optional<double> slowest = SlowestOfThreeFirstAnswers(server);
    table.Add({"Server: a client's handshake and first answer, slowest of three, with no other connection",
               Latency(slowest), "", true});
}

Json WrongSignIns(int connection, int count) {
    Json requests = Json::array();
    for (int i = 0; i < count; ++i) {
        requests.push_back(Server::Request("1092", fmt::format("{:x}-{:x}", connection, i),
                                           {{"email", email}, {"password", "wrong"}}));
    }
    return requests;
}

/// The sign-ins are refused, or throttled, however the server answers them: what counts is what it holds
/// meanwhile, and what it gives back once the connections close all at once. They are of one device, for new
/// devices are paced.
void MeasureMemory(FigureTable& table, const std::filesystem::path& program) {
    constexpr int connections = 25;
    constexpr int signInsEach = 150'000;
    Server server(program);
    server.Ask("owner", "1090", {{"email", email}});
    server.Ask("owner", "1091",
               {{"email", email}, {"password", "easel"}, {"verification_code", SecretInLastMailOf(server.folder())}});

    std::vector<Client> clients;
    for (int i = 0; i < connections; ++i) {
        clients.push_back(server.Connect());
        (*clients.back())->Send(Server::Pack("guesser", WrongSignIns(i, signInsEach)));
    }
    std::this_thread::sleep_for(signInWatch);
    for (const Client& client : clients) {
        (*client)->Close();
    }
    const std::optional<double> whileClosing = server.TimeAFirstAnswer("newcomer");
    std::this_thread::sleep_for(afterClosing);
    const double peak = server.ResidentMiB("VmHWM:");
    const double afterwards = server.ResidentMiB("VmRSS:");
    server.Kill();

    table.Add({fmt::format("Server: peak memory while {} connections each send {} sign-ins to one account; {} s "
                           "after they closed",
                           connections, signInsEach, afterClosing.count()),
               fmt::format("{} MiB; {} MiB", Measures::Format(peak, 0), Measures::Format(afterwards, 0)),
               Measures::Format(memoryLimitMiB, 0) + " MiB", peak <= memoryLimitMiB});
    table.Add({"Server: another client's handshake and first answer as those connections close at once",
               Latency(whileClosing), Measures::Format(latencyLimit, 1) + " s",
               whileClosing && *whileClosing <= latencyLimit});
}

/// Random hexadecimal packs to about half its length: 7,000 tokens make a message nearly as long as a message may be.
Json LongTokens(int tokens = 7'000) {
    constexpr int tokenLength = 1'000;
    std::mt19937 random(7);
    Json requests = Json::array();
    for (int i = 0; i < tokens; ++i) {
        std::string token(tokenLength, '0');
        std::ranges::generate(token, [&] { return "0123456789abcdef"[random() % 16]; });
        requests.push_back(Server::Request("1001", "token-" + std::to_string(i), {{"token", std::move(token)}}));
    }
    return requests;
}

/// What the server holds while it reads many of the longest messages at once, before any of them is taken up.
void MeasureManyLongMessages(FigureTable& table, const std::filesystem::path& program) {
    constexpr int connections = 200;
    Server server(program);
    const LocalServer::Bytes payload = Server::Pack("long", LongTokens());
    std::vector<Client> clients;
    for (int i = 0; i < connections; ++i) {
        clients.push_back(server.Connect());
    }
    for (const Client& client : clients) {
        (*client)->Send(payload);
    }
    const std::optional<double> meanwhile = SlowestOfThreeFirstAnswers(server);
    std::this_thread::sleep_for(afterClosing);
    const double peak = server.ResidentMiB("VmHWM:");
    server.Kill();

    table.Add({fmt::format("Server: peak memory while {} connections each send one message of {:.1f} MiB", connections,
                           static_cast<double>(payload.size()) / (1 << 20)),
               Measures::Format(peak, 0) + " MiB", Measures::Format(memoryLimitMiB, 0) + " MiB",
               peak <= memoryLimitMiB});
    table.Add({"Server: another client's handshake and first answer meanwhile", Latency(meanwhile),
               Measures::Format(latencyLimit, 1) + " s", meanwhile && *meanwhile <= latencyLimit});
}

std::string IdleManner(LingeringClient::Stage stage) {
    switch (stage) {
    case LingeringClient::Stage::Connected:
        return "with nothing sent";
    case LingeringClient::Stage::Secured:
        return "after TLS only";
    case LingeringClient::Stage::Opened:
        return "after the WebSocket handshake";
    }
    return "";
}

/// As many connections as the server takes, each of which goes so far with its handshake and then sits.
void MeasureFirstAnswerBesideIdleConnections(FigureTable& table, const std::filesystem::path& program,
                                             LingeringClient::Stage stage) {
    constexpr int idleConnections = 1'000;
    Server server(program);
    std::vector<std::unique_ptr<LingeringClient>> idle;
    for (int i = 0; i < idleConnections; ++i) {
        idle.push_back(std::make_unique<LingeringClient>(server.port(), stage));
    }
    const std::optional<double> slowest = SlowestOfThreeFirstAnswers(server);
    server.Kill();
    table.Add({fmt::format("Server: another client's handshake and first answer, slowest of three, beside {} "
                           "connections idle {}",
                           idleConnections, IdleManner(stage)),
               Latency(slowest), Measures::Format(newcomerLimit, 1) + " s", slowest && *slowest <= newcomerLimit});
}

/// Four is as many long messages as the server reads at once. Each stalls a little way into a message of 1 MiB.
void MeasureLongMessageBesideStalledOnes(FigureTable& table, const std::filesystem::path& program) {
    constexpr int stalledConnections = 4;
    Server server(program);
    std::vector<std::unique_ptr<LingeringClient>> stalled;
    for (int i = 0; i < stalledConnections; ++i) {
        stalled.push_back(std::make_unique<LingeringClient>(server.port(), LingeringClient::Stage::Opened));
        stalled.back()->SendStartOfMessage(1 << 20, 70 << 10);
    }
    const LocalServer::Bytes payload = Server::Pack("honest", LongTokens(175));
    const std::optional<double> seconds = server.TimeAFirstAnswer(payload);
    server.Kill();
    table.Add({fmt::format("Server: another client's handshake and first answer to a message of {} KiB, beside {} "
                           "connections stalled 70 KiB into messages of 1 MiB",
                           payload.size() >> 10, stalledConnections),
               Latency(seconds), Measures::Format(newcomerLimit, 1) + " s", seconds && *seconds <= newcomerLimit});
}

/// Players who have each sent their first message and then say nothing, while others connect again and again, each
/// with a new connection that goes through its handshake and says nothing either: more than the server takes.
void MeasureQuietPlayersBesideReconnections(FigureTable& table, const std::filesystem::path& program,
                                            LingeringClient::Stage stage, int perSecond) {
    constexpr int players = 10;
    constexpr auto watch = std::chrono::seconds(15);
    /// What this program keeps open of them: more than the server takes, and below the bound of open files.
    constexpr std::size_t keptOpen = 1'100;
    Server server(program);
    std::vector<Client> quiet;
    for (int player = 0; player < players; ++player) {
        quiet.push_back(server.Connect());
        (*quiet.back())->Send(Server::Pack(fmt::format("player-{}", player), {Server::Request("1000", "init", {})}));
        quiet.back()->NextMessage();
    }
    std::deque<std::unique_ptr<LingeringClient>> others;
    const auto start = Measures::Clock::now();
    const auto interval = std::chrono::duration<double>(1.0 / perSecond);
    for (int i = 0; Measures::Clock::now() - start < watch; ++i) {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::nanoseconds>(interval * i));
        try {
            others.push_back(std::make_unique<LingeringClient>(server.port(), stage));
        } catch (const std::exception&) {
            // Turned away, or put out during its handshake.
        }
        if (others.size() > keptOpen) {
            others.pop_front();
        }
    }
    const auto cut = std::ranges::count_if(quiet, [](const Client& client) { return client->hasEvents(); });
    server.Kill();
    table.Add({fmt::format("Server: quiet players put out, of {} that each sent a first message, while {} "
                           "connections a second come {} for {} s",
                           players, perSecond, IdleManner(stage), watch.count()),
               fmt::format("{}", cut), "0", cut == 0});
}

/// Connections that each send a message of 4 MiB at 400 KiB/s, from threads of their own, opened before the timed one.
void MeasureLongMessageBesideSlowOnes(FigureTable& table, const std::filesystem::path& program) {
    constexpr int slowConnections = 8;
    constexpr std::size_t stepBytes = 40 << 10;
    constexpr auto step = std::chrono::milliseconds(100);
    Server server(program);
    std::atomic<bool> isDone = false;
    std::vector<std::thread> slow;
    for (int i = 0; i < slowConnections; ++i) {
        slow.emplace_back([&] {
            try {
                LingeringClient client(server.port(), LingeringClient::Stage::Opened);
                client.SendStartOfMessage(4 << 20, stepBytes);
                for (std::size_t sent = stepBytes; !isDone && sent < (4 << 20); sent += stepBytes) {
                    std::this_thread::sleep_for(step);
                    client.SendMoreOfMessage(stepBytes);
                }
            } catch (const std::exception&) {
                // Cut.
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const LocalServer::Bytes payload = Server::Pack("honest", LongTokens(175));
    const std::optional<double> seconds = server.TimeAFirstAnswer(payload);
    isDone = true;
    for (std::thread& thread : slow) {
        thread.join();
    }
    server.Kill();
    table.Add({fmt::format("Server: another client's handshake and first answer to a message of {} KiB, beside {} "
                           "connections opened before it that send messages of 4 MiB at 400 KiB/s",
                           payload.size() >> 10, slowConnections),
               Latency(seconds), Measures::Format(newcomerLimit, 1) + " s", seconds && *seconds <= newcomerLimit});
}

/// Made in the server's data folder before it starts, as many players would have made them over time. Each
/// configuration is nearly as long as one may be, and random letters make its text pack poorly.
void AddPublicGames(const std::filesystem::path& dataFolder, int count) {
    constexpr std::size_t modeLength = 3'700;
    const Json timer = {{"timer_type", 1}, {"data", {{"seconds_per_move", 86'400.0}, {"total_reserve_seconds", 0.0}}}};
    std::mt19937 random(7);
    std::string mode(modeLength, 'a');
    constexpr double firstCreated = 1'700'000'000.0;
    LocalServer::Services services(
        dataFolder, [](const std::string&) {}, [] { return firstCreated; });
    LocalServer::Database::Transaction transaction(services.database);
    for (int i = 0; i < count; ++i) {
        std::ranges::generate(mode, [&] { return static_cast<char>('a' + random() % 26); });
        const Json configuration = {
            {"timer", timer}, {"max_players", 4}, {"min_players", 4}, {"private", false}, {"game_mode", mode}};
        const double created = firstCreated + i;
        services.games.Save(LocalServer::Game(fmt::format("{:08x}-lobby", i), fmt::format("host-{}", i / 5),
                                              LocalServer::Fields(configuration), created));
    }
    transaction.Commit();
}

/// Of each client, until it has them all or the server stops answering it.
int CountAnswers(const std::vector<Client>& clients, int answersEach) {
    int answers = 0;
    for (const Client& client : clients) {
        for (int i = 0; i < answersEach && client->NextEvent() == "message"; ++i) {
            ++answers;
        }
    }
    return answers;
}

/// Each connection sends one message that asks for the lobby many times, as a client's queue may.
void MeasureLobbyMemory(FigureTable& table, const std::filesystem::path& program) {
    constexpr int games = 75'000;
    constexpr int connections = 4;
    constexpr int listsEach = 16;
    Server server(program, [](const std::filesystem::path& folder) { AddPublicGames(folder, games); });
    Json lists = Json::array();
    for (int i = 0; i < listsEach; ++i) {
        lists.push_back(Server::Request("1016", "list-" + std::to_string(i), {{"configuration", nullptr}}));
    }
    std::vector<Client> clients;
    for (int i = 0; i < connections; ++i) {
        clients.push_back(server.Connect());
    }
    for (int i = 0; i < connections; ++i) {
        (*clients[i])->Send(Server::Pack("lister-" + std::to_string(i), lists));
    }
    const std::optional<double> meanwhile = SlowestOfThreeFirstAnswers(server);
    const int answers = CountAnswers(clients, listsEach);
    const double peak = server.ResidentMiB("VmHWM:");
    server.Kill();

    table.Add({fmt::format("Server: peak memory while {} connections each ask {} times for the lobby of {} public "
                           "games with configurations of nearly 4 KiB; answers that they read",
                           connections, listsEach, games),
               fmt::format("{} MiB; {} of {}", Measures::Format(peak, 0), answers, connections * listsEach),
               Measures::Format(memoryLimitMiB, 0) + " MiB", peak <= memoryLimitMiB});
    table.Add({"Server: another client's handshake and first answer meanwhile", Latency(meanwhile),
               Measures::Format(newcomerLimit, 1) + " s", meanwhile && *meanwhile <= newcomerLimit});
}

/// Devices that did not ask for the code guess at it, each one message of wrong codes. They have their accounts
/// already, made over the hour before, as new devices are paced. What the server tried is read from its file.
void MeasureGuessesAtOneAddress(FigureTable& table, const std::filesystem::path& program) {
    constexpr int devices = 100;
    constexpr int guessesEach = 10;
    constexpr int budget = 10;
    const auto deviceName = [](int device) { return fmt::format("guesser-{}", device); };
    Server server(program, [&](const std::filesystem::path& folder) {
        LocalServer::Database database(folder / "server.db");
        for (int device = 0; device < devices; ++device) {
            database.Execute("INSERT INTO users (device_digest) VALUES (?)", {LocalServer::Digest(deviceName(device))});
        }
    });
    server.Ask("owner", "1090", {{"email", email}});
    server.Ask("owner", "1091",
               {{"email", email}, {"password", "easel"}, {"verification_code", SecretInLastMailOf(server.folder())}});
    server.Ask("owner", "1095", {{"email", email}});

    for (int device = 0; device < devices; ++device) {
        Json requests = Json::array();
        for (int guess = 0; guess < guessesEach; ++guess) {
            requests.push_back(
                Server::Request("1096", fmt::format("guess-{}", guess),
                                {{"email", email}, {"verification_code", fmt::format("WRONG{}", guess)}}));
        }
        const Client client = server.Connect();
        (*client)->Send(Server::Pack(deviceName(device), std::move(requests)));
        for (int answer = 0; answer < guessesEach; ++answer) {
            client->NextMessage();
        }
    }
    server.Kill();
    LocalServer::Database database(server.folder() / "server.db");
    const int tried = std::stoi(database
                                    .Find("SELECT (SELECT count(*) FROM others_wrong_guesses) + "
                                          "(SELECT coalesce(sum(wrong), 0) FROM code_guesses)")
                                    .value());
    table.Add({fmt::format("Server: wrong guesses tried at one address's code, of {} each from {} devices that did "
                           "not ask for it, within an hour",
                           guessesEach, devices),
               std::to_string(tried), std::to_string(budget), tried <= budget});
}

} // namespace

void Measure(FigureTable& table, const std::filesystem::path& program) {
    MeasureFirstAnswerWhileIdle(table, program);
    MeasureFirstAnswerWhileBusy(table, program, 10, 10'000);
    MeasureFirstAnswerWhileBusy(table, program, 100, 5'000);
    MeasureMemory(table, program);
    MeasureManyLongMessages(table, program);
    for (const auto stage :
         {LingeringClient::Stage::Connected, LingeringClient::Stage::Secured, LingeringClient::Stage::Opened}) {
        MeasureFirstAnswerBesideIdleConnections(table, program, stage);
    }
    MeasureLongMessageBesideStalledOnes(table, program);
    MeasureLongMessageBesideSlowOnes(table, program);
    MeasureLobbyMemory(table, program);
    MeasureCodeRequestBesideFullOutbox(table, program);
    MeasureKnownSignInBesideGuessers(table, program);
    MeasureGuessesAtOneAddress(table, program);
    MeasureHandshakeAsGuessersBegin(table, program);
    MeasureQuietPlayersBesideReconnections(table, program, LingeringClient::Stage::Opened, 150);
    MeasureQuietPlayersBesideReconnections(table, program, LingeringClient::Stage::Connected, 200);
}

} // namespace ServerFigures
