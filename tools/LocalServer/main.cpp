#include "LocalServer/GameServer.h"
#include "LocalServer/Net/TlsListener.h"
#include "LocalServer/Work/HashingProcesses.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>
#include <thread>

namespace {

constexpr int exitBadOption = 2;
constexpr int exitPortTaken = 3;

constexpr const char* usage = R"(Usage: varnel-server [--port N] [--data-dir DIR]

Stands in for the game server on this machine, and listens on loopback only.

  --port N        the port; 0 picks a free one (default 8000)
  --data-dir DIR  holds the database, outbox/ with the mails, and certificate.pem for the
                  game's --trust (default $XDG_DATA_HOME/varnel-server)

Exits with 2 for a bad option and with 3 when the port is taken.
)";

struct CommandLine {
    std::uint16_t port = 8000;
    std::filesystem::path dataFolder;
    bool wantsHelp = false;
};

class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::uint16_t ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw BadOption("--port takes a number from 0 to 65535");
    }
    return port;
}

CommandLine Parse(std::span<char*> arguments) {
    CommandLine commandLine;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        if (option == "--help") {
            commandLine.wantsHelp = true;
        } else if (option != "--port" && option != "--data-dir") {
            throw BadOption("unknown option " + option + "; see --help");
        } else if (++i == arguments.size()) {
            throw BadOption(option + " needs a value");
        } else if (option == "--port") {
            commandLine.port = ParsePort(arguments[i]);
        } else {
            commandLine.dataFolder = arguments[i];
        }
    }
    return commandLine;
}

std::filesystem::path DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "varnel-server";
    }
    if (const char* home = std::getenv("HOME")) {
        return std::filesystem::path(home) / ".local/share/varnel-server";
    }
    throw BadOption("there is no home folder; give --data-dir");
}

void Print(const std::string& line) {
    std::cout << "varnel-server: " << line << std::endl;
}

/// Each hash takes 64 MiB and a core for tens of milliseconds; a few at once keep sign-ins quick
/// without giving the machine away. The workers also unpack long messages, and wait for the hashing processes.
unsigned HasherCount() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
}

void Serve(std::uint16_t port, const std::filesystem::path& dataFolder) {
    // Blocked before the listener's thread exists, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // The server may outlive the console that it was started from.
    std::signal(SIGPIPE, SIG_IGN);
    umask(S_IRWXG | S_IRWXO);

    // Forked before any thread is started.
    LocalServer::HashingProcesses hashingProcesses(HasherCount());
    LocalServer::WorkerPool hashers(HasherCount());
    LocalServer::GameServer server(
        {.dataFolder = dataFolder,
         .log = Print,
         .offload = [&hashers](auto job) { hashers.Run(std::move(job)); },
         .hashing = std::make_shared<const LocalServer::PasswordHashing>(hashingProcesses.hashing())});
    const LocalServer::TlsListener listener(server, LocalServer::EnsureLocalhostCertificate(dataFolder), port);
    Print("Listening on port " + std::to_string(listener.port()));

    int received = 0;
    sigwait(&stopSignals, &received);
}

int Fail(const std::exception& error, int exitCode) {
    std::cerr << "varnel-server: " << error.what() << '\n';
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine commandLine = Parse({argv, static_cast<std::size_t>(argc)});
        if (commandLine.wantsHelp) {
            std::cout << usage;
        } else {
            Serve(commandLine.port, commandLine.dataFolder.empty() ? DefaultDataFolder() : commandLine.dataFolder);
        }
        return EXIT_SUCCESS;
    } catch (const BadOption& error) {
        return Fail(error, exitBadOption);
    } catch (const LocalServer::PortTaken& error) {
        return Fail(error, exitPortTaken);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
