#include "ServerFixture.h"
#include "Support/ServerProcess.h"
#include "Support/WebSocketProbe.h"

#include <csignal>
#include <fstream>

namespace {

/// The most memory that the process has held at once.
double PeakMiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

} // namespace

TEST(ServerProcess, LosesNothingThatItAnsweredWhenKilled) {
    const TemporaryFolder folder;
    Peer ann{"device-of-ann"};
    ServerProcess first(folder.path(), "0");
    WebSocketProbe client(std::stoi(first.port()), folder.path() / "certificate.pem");
    ASSERT_EQ(client.Connect(), "opened");

    // Killed in the middle of a run of requests.
    constexpr int answered = 20;
    std::vector<Json> messages;
    for (int i = 0; i < 10 * answered; ++i) {
        messages.push_back(ann.Message({ann.Request("1037", {{"achievement_ids", {std::to_string(i)}}})}));
        client->Send(LocalServer::Pack(messages.back()));
    }
    Json promised;
    for (int i = 0; i < answered; ++i) {
        promised = LocalServer::Unpack(client.NextMessage())["data"]["unlocked_achievements"];
    }
    first.End(SIGKILL);
    std::string event;
    while ((event = client.NextEvent()) != "closed") {
        ASSERT_NE(event, "nothing");
    }

    ServerProcess second(folder.path(), first.port());
    ASSERT_EQ(client.Connect(), "opened");
    client->Send(LocalServer::Pack(messages[answered - 1]));
    EXPECT_EQ(LocalServer::Unpack(client.NextMessage())["status"], "100");
    client->Send(LocalServer::Pack(ann.Message({ann.Request("1000")})));
    ASSERT_EQ(promised.size(), answered);
    EXPECT_THAT(LocalServer::Unpack(client.NextMessage())["data"]["unlocked_achievements"],
                testing::IsSupersetOf(promised.begin(), promised.end()));
    EXPECT_EQ(second.End(SIGTERM), 0);
}

/// A hash maps 64 MiB. The serving thread would wait for that mapping whenever its own heap grew.
TEST(ServerProcess, HashesPasswordsOutsideItsOwnMemory) {
    const TemporaryFolder folder;
    Peer ann{"device-of-ann"};
    const ServerProcess server(folder.path(), "0");
    WebSocketProbe client(std::stoi(server.port()), folder.path() / "certificate.pem");
    ASSERT_EQ(client.Connect(), "opened");
    client->Send(LocalServer::Pack(ann.Message({ann.Request("1000")})));
    ASSERT_EQ(LocalServer::Unpack(client.NextMessage())["status"], "0");
    const double before = PeakMiB(server.id());

    client->Send(LocalServer::Pack(ann.Message({ann.Request("1092", {{"email", "a@b.org"}, {"password", "easel"}})})));
    EXPECT_EQ(LocalServer::Unpack(client.NextMessage())["status"], "105");
    EXPECT_LT(PeakMiB(server.id()) - before, 32);
}

TEST(ServerProcess, SaysWhyItCannotStart) {
    const TemporaryFolder folder;
    const ServerProcess running(folder.path(), "0");

    ServerProcess rival(folder.path(), running.port());
    EXPECT_EQ(rival.firstLine, "varnel-server: port " + running.port() + " is taken");
    EXPECT_EQ(rival.End(0), 3);

    ServerProcess misstarted(folder.path(), "70000");
    EXPECT_THAT(misstarted.firstLine, testing::HasSubstr("--port"));
    EXPECT_EQ(misstarted.End(0), 2);
}
