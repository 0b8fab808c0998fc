#include "LocalServer/Work/HashingProcesses.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <stdexcept>

namespace LocalServer {
namespace {

constexpr char hashKind = 'h';
constexpr char matchKind = 'm';
constexpr char matchNothingKind = 'n';
constexpr char succeeded = 'y';
constexpr char failed = 'f';

class BrokenChannel : public std::runtime_error {
public:
    BrokenChannel() : std::runtime_error("a hashing process has gone") {}
};

/// Goes on with `transfer`, which moves some of what is left and says how much, until it has moved all of it.
template <typename Transfer>
void MoveAll(std::size_t size, Transfer transfer) {
    for (std::size_t moved = 0; moved < size;) {
        const ssize_t step = transfer(moved, size - moved);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            throw BrokenChannel();
        }
        moved += static_cast<std::size_t>(step);
    }
}

void WriteAll(int socket, const void* data, std::size_t size) {
    MoveAll(size, [&](std::size_t moved, std::size_t left) {
        return send(socket, static_cast<const char*>(data) + moved, left, MSG_NOSIGNAL);
    });
}

void ReadAll(int socket, void* data, std::size_t size) {
    MoveAll(size, [&](std::size_t moved, std::size_t left) {
        return recv(socket, static_cast<char*>(data) + moved, left, 0);
    });
}

void WriteText(int socket, std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    WriteAll(socket, &size, sizeof size);
    WriteAll(socket, text.data(), text.size());
}

std::string ReadText(int socket) {
    std::uint32_t size = 0;
    ReadAll(socket, &size, sizeof size);
    std::string text(size, '\0');
    ReadAll(socket, text.data(), size);
    return text;
}

std::string Work(char kind, PasswordCost cost, const std::string& password, const std::string& hash) {
    switch (kind) {
    case hashKind:
        return HashPassword(password, cost);
    case matchKind:
        return PasswordMatches(password, hash) ? "1" : "0";
    case matchNothingKind:
        return MatchesNothing(password, cost) ? "1" : "0";
    default:
        throw std::runtime_error("a hashing process was asked for something unknown");
    }
}

/// Answers until the other end closes, and never returns.
[[noreturn]] void Serve(int socket) {
    try {
        for (;;) {
            std::array<char, 2> head{};
            ReadAll(socket, head.data(), head.size());
            const std::string password = ReadText(socket);
            const std::string hash = ReadText(socket);
            char outcome = succeeded;
            std::string answer;
            try {
                answer = Work(head[0], static_cast<PasswordCost>(head[1]), password, hash);
            } catch (const std::exception& error) {
                outcome = failed;
                answer = error.what();
            }
            WriteAll(socket, &outcome, 1);
            WriteText(socket, answer);
        }
    } catch (const BrokenChannel&) {
    }
    _exit(0);
}

} // namespace

HashingProcesses::HashingProcesses(std::size_t count) {
    const pid_t parent = getpid();
    for (std::size_t i = 0; i < count; ++i) {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            throw std::runtime_error("cannot make a socket for a hashing process");
        }
        const pid_t id = fork();
        if (id < 0) {
            throw std::runtime_error("cannot start a hashing process");
        }
        if (id == 0) {
            // It goes with this process, however this one ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) {
                _exit(0);
            }
            for (const int sibling : free_) {
                close(sibling);
            }
            close(ends[0]);
            Serve(ends[1]);
        }
        close(ends[1]);
        ids_.push_back(id);
        free_.push_back(ends[0]);
    }
}

HashingProcesses::~HashingProcesses() {
    for (const int socket : free_) {
        close(socket);
    }
    for (const pid_t id : ids_) {
        waitpid(id, nullptr, 0);
    }
}

PasswordHashing HashingProcesses::hashing() {
    return {.hash = [this](std::string_view password, PasswordCost cost) { return Ask(hashKind, cost, password, ""); },
            .matches = [this](std::string_view password,
                              const std::string& hash) { return Ask(matchKind, {}, password, hash) == "1"; },
            .matchesNothing = [this](std::string_view password,
                                     PasswordCost cost) { return Ask(matchNothingKind, cost, password, "") == "1"; }};
}

std::string HashingProcesses::Ask(char kind, PasswordCost cost, std::string_view first, std::string_view second) {
    const int socket = Take();
    try {
        const std::array<char, 2> head{kind, static_cast<char>(cost)};
        WriteAll(socket, head.data(), head.size());
        WriteText(socket, first);
        WriteText(socket, second);
        char outcome = failed;
        ReadAll(socket, &outcome, 1);
        std::string answer = ReadText(socket);
        Give(socket);
        if (outcome != succeeded) {
            throw std::runtime_error(answer);
        }
        return answer;
    } catch (const BrokenChannel&) {
        Give(socket);
        throw;
    }
}

int HashingProcesses::Take() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return !free_.empty(); });
    const int socket = free_.back();
    free_.pop_back();
    return socket;
}

void HashingProcesses::Give(int socket) {
    {
        const std::scoped_lock lock(mutex_);
        free_.push_back(socket);
    }
    freed_.notify_one();
}

} // namespace LocalServer
