#include "Support/ServerProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

std::filesystem::path ServerProcess::BesideThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("varnel-server");
}

ServerProcess::ServerProcess(const std::filesystem::path& program, const std::filesystem::path& dataFolder,
                             const std::string& port) {
    const char* arguments[] = {program.c_str(), "--port", port.c_str(), "--data-dir", dataFolder.c_str(), nullptr};

    int ends[2] = {};
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for the server's output");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure = posix_spawn(&id_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " + program.string());
    }

    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';) {
        firstLine += c;
    }
    close(ends[0]);
}

int ServerProcess::End(int signal) {
    int status = 0;
    if (id_ == 0 || kill(id_, signal) != 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
