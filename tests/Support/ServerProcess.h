#pragma once

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <string>

/// A real varnel-server in a process of its own, killed when this ends.
class ServerProcess {
public:
    /// The one that is built into the same folder as the calling program.
    static std::filesystem::path BesideThisProgram();

    /// Returns once the server has printed its first line.
    ServerProcess(const std::filesystem::path& program, const std::filesystem::path& dataFolder,
                  const std::string& port);
    ServerProcess(const std::filesystem::path& dataFolder, const std::string& port)
        : ServerProcess(BesideThisProgram(), dataFolder, port) {}
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { End(SIGKILL); }

    /// Sends the signal, if it is not 0, and gives the exit code; -1 when the process was killed.
    int End(int signal);

    std::string port() const { return firstLine.substr(firstLine.rfind(' ') + 1); }
    pid_t id() const { return id_; }

    std::string firstLine;

private:
    pid_t id_ = 0;
};
