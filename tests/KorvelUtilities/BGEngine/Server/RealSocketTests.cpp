#include "ClientStack.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/Net/TlsListener.h"
#include "Platform/Net/TlsWebSocket.h"
#include "Support/Engine/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace KorvelUtilities::Server {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;
using testing::HasSubstr;

/// Holds a port that nothing listens on, so that every connection to it is refused and no listener of another test
/// takes it meanwhile.
class RefusingPort {
public:
    explicit RefusingPort(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int reuse = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            const int error = errno;
            ::close(socket_);
            throw std::system_error(error, std::generic_category(), "cannot hold the port");
        }
    }
    ~RefusingPort() { ::close(socket_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

private:
    int socket_;
};

/// Clients and the local server, over TLS on loopback.
struct RealSocket : testing::Test {
    RealSocket() {
        Logging::CrashReportingLogger::Initialize();
        StartServer();
        sockets = Platform::CreateTlsWebSocketFactory(serverFolder.path() / "certificate.pem");
    }

    void StartServer() {
        server.emplace(LocalServer::GameServer::Options{.dataFolder = serverFolder.path()});
        listener.emplace(*server, LocalServer::EnsureLocalhostCertificate(serverFolder.path()), port);
        port = listener->port();
    }

    void StopServer() {
        listener.reset();
        server.reset();
    }

    ClientStack Client(const std::string& deviceId, const std::string& path = "/varnel/1.0/server") const {
        return {*sockets, fmt::format("wss://localhost:{}{}", port, path), deviceId};
    }

    /// Runs frames while the sockets' threads work, each a frame of the app's time. Returns whether the condition came
    /// true in that much real time.
    bool RunUntil(const std::function<bool()>& condition, RealClock::duration limit = 30s) {
        return RunFramesUntil(condition, limit, TestEngine::frameSeconds);
    }

    /// Lets that many seconds of the app's clock pass, a quarter at a time, for a client whose attempts are those
    /// logged after the first `attemptsBefore`. Before each quarter the client's attempt under way is given all the
    /// real time that it needs to open, or to end and be heard to close, with the app's clock standing still, so what
    /// happens in the app's time does not depend on how fast the machine is. The client's thread marks an attempt
    /// closed before the app hears of it, and the app paces the next attempt from the moment it hears.
    void PassTime(const ClientStack& client, double seconds, std::ptrdiff_t attemptsBefore) {
        std::ptrdiff_t closesHeard = 0;
        Platform::DisposeBag counting;
        client.socket.connectionClosed().Subscribe(counting, [&closesHeard] { ++closesHeard; });
        // Each attempt ends in one close, and this client connects only when it is neither open nor connecting.
        const auto hasSettled = [&] { return client.isOpen() || closesHeard == AttemptsLogged() - attemptsBefore; };
        constexpr double quarter = 0.25;
        for (double passed = 0; passed < seconds; passed += quarter) {
            RunFramesUntil(hasSettled, 30s, 0);
            test.RunFor(quarter);
        }
    }

    std::ptrdiff_t AttemptsLogged() const {
        return std::ranges::count(test.crashReports.lines(), "Connection establishing");
    }

    bool RunFramesUntil(const std::function<bool()>& condition, RealClock::duration limit, double frameSeconds) {
        for (const auto deadline = RealClock::now() + limit; !condition() && RealClock::now() < deadline;) {
            std::this_thread::sleep_for(1ms);
            test.RunFrame(frameSeconds);
        }
        return condition();
    }

    /// Throws unless the request succeeds.
    template <class T>
    T Await(const Platform::Observable<T>& request) {
        Recording answer(request);
        if (!RunUntil([&] { return answer.hasEnded(); }) || answer.values.empty()) {
            throw std::runtime_error("No answer. " + answer.error);
        }
        return answer.values.front();
    }

    TestEngine test;
    TemporaryFolder serverFolder;
    std::uint16_t port = 0;
    std::optional<LocalServer::GameServer> server;
    std::optional<LocalServer::TlsListener> listener;
    std::unique_ptr<Platform::IWebSocketFactory> sockets;
};

TEST_F(RealSocket, ARequestIsAnsweredAndAPushArrives) {
    auto host = Client("host-device");
    auto guest = Client("guest-device");
    const auto hostId = Await(host.api.SendInitRequest()).userId;
    const auto guestId = Await(guest.api.SendInitRequest()).userId;

    const APITimerConfiguration timer{APITimerType::PerMove, Json::ToJson(APIPerMoveTimerConfigurationData{180, 300})};
    Await(host.api.SendCreateGameRequest(
        "g1", {.timer = timer, .maxNumberOfPlayers = 2, .minNumberOfPlayers = 2, .gameMode = "base"}));
    Recording joins(host.api.OtherPlayerJoinedGame("g1"));
    Await(guest.api.SendJoinGameRequest("g1"));

    ASSERT_TRUE(RunUntil([&] { return !joins.values.empty(); }));
    EXPECT_THAT(joins.values[0].gameState.playersIds, testing::ElementsAre(hostId, guestId));
}

TEST_F(RealSocket, ARequestWaitsOutARestartAndIsAnsweredOnce) {
    auto client = Client("device");
    Await(client.api.SendInitRequest());
    StopServer();
    ASSERT_TRUE(RunUntil([&] { return !client.isOpen(); }));

    const auto increment = Json::ToJson(APIProgressIncrementData{.wasFinished = true, .points = 31});
    Recording waiting(client.api.SendRecordPlayedLocalGameRequest("g1", Json::JsonTree::Parse("{}"), increment, "0"));
    test.RunFor(12);
    EXPECT_FALSE(waiting.hasEnded());

    StartServer();
    const auto progress = Await(client.api.SendInitRequest()).localProfiles.at(0).progress;
    EXPECT_EQ(waiting.values.size(), 1U) << waiting.error;
    EXPECT_EQ(progress.numberOfFinishedGames, 1);
    EXPECT_EQ(progress.totalPoints, 31);
}

TEST_F(RealSocket, TheServerOutlivesGarbageAndRefusesWrongTypes) {
    auto client = Client("device");
    Await(client.api.SendInitRequest());

    const Base::DataCompressor gzip;
    client.socket.SendAsync("not gzip");
    for (const auto& text :
         {std::string(gzip.maxInflatedSize + 1, ' '), std::string(100'000, '['), std::string("[]")}) {
        client.socket.SendAsync(gzip.Compress(text));
    }
    Recording malformed(client.sender.SendRequest<JoinGameResponseData>(RequestTypes::joinGame,
                                                                        Json::JsonTree::Parse(R"({"game_id":7})")));

    EXPECT_EQ(Await(client.api.SendUpdateUsernameRequest("Ada")).userInfo.username, "Ada");
    EXPECT_THAT(malformed.error, HasSubstr("status code: 104 "));
}

TEST_F(RealSocket, AServerThatFailsEveryAttemptGetsAtMostTwentyAMinute) {
    const auto impostor = LocalServer::CreateCertificate(serverFolder.path() / "impostor", "localhost",
                                                         std::chrono::days(-2), std::chrono::days(1));
    struct Fault {
        const char* name;
        std::function<void()> breakServer;
        const char* path;
    };
    std::optional<RefusingPort> refusing;
    const Fault faults[] = {{"refused",
                             [&] {
                                 StopServer();
                                 refusing.emplace(port);
                             },
                             "/varnel/1.0/server"},
                            {"TLS failure", [&] { listener.emplace(*server, impostor, port); }, "/varnel/1.0/server"},
                            {"handshake rejected", [] {}, "/varnel/2.0/server"}};
    for (const auto& [name, breakServer, path] : faults) {
        const auto attemptsBefore = AttemptsLogged();
        StopServer();
        refusing.reset();
        StartServer();
        breakServer();
        const auto client = Client("device", path);

        PassTime(client, 60, attemptsBefore);
        const auto attempts = AttemptsLogged() - attemptsBefore;
        EXPECT_LE(attempts, 20) << name;
        EXPECT_GE(attempts, 10) << name;
    }
}

} // namespace
} // namespace KorvelUtilities::Server
