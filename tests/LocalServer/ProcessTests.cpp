#include "ServerFixture.h"
#include "Support/WebSocketProbe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

/// The real executable, which is built into the same folder as this one.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& dataFolder, const std::string& port) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("varnel-server");
        const char* arguments[] = {program.c_str(), "--port", port.c_str(), "--data-dir", dataFolder.c_str(), nullptr};

        int ends[2] = {};
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&id_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);

        for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';) {
            firstLine += c;
        }
        close(ends[0]);
    }

    ~ServerProcess() { End(SIGKILL); }

    /// Sends the signal, if it is not 0, and gives the exit code; -1 when the process was killed.
    int End(int signal) {
        int status = 0;
        if (id_ == 0 || kill(id_, signal) != 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string port() const { return firstLine.substr(firstLine.rfind(' ') + 1); }

    std::string firstLine;

private:
    pid_t id_ = 0;
};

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
