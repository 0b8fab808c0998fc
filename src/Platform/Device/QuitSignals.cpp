#include "Platform/Device/QuitSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Platform {
namespace {

constexpr std::array quitSignals{SIGTERM, SIGINT};

std::atomic<bool> isQuitRequested = false;

/// The handler only writes the signal's number here, which is all that a handler may safely do; the watcher reads it.
std::array<int, 2> signalPipe{-1, -1};

void HandleSignal(int signal) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

/// The next signal's number, or none when the timeout passes first. A negative timeout waits for ever.
std::optional<int> NextSignal(int timeoutMilliseconds) {
    pollfd waiting{.fd = signalPipe[0], .events = POLLIN, .revents = 0};
    while (true) {
        const int ready = poll(&waiting, 1, timeoutMilliseconds);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        unsigned char number = 0;
        if (ready <= 0 || read(signalPipe[0], &number, 1) != 1) {
            return std::nullopt;
        }
        return number;
    }
}

[[noreturn]] void EndAsTheSignalWould(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal);
}

void AskToQuit() {
    isQuitRequested = true;
    // Wakes the frame loop. Before the window opens, or after it has closed, there is no queue, and the loop reads
    // the flag instead.
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

/// Written by the watch's end, where a handler writes a signal's number.
constexpr unsigned char stopWatching = 0;

void Watch() {
    const std::optional<int> first = NextSignal(-1);
    if (!first || *first == stopWatching) {
        return;
    }
    AskToQuit();
    const std::optional<int> second = NextSignal(static_cast<int>(quitSignalGrace.count()));
    if (second != stopWatching) {
        EndAsTheSignalWould(second.value_or(*first));
    }
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : quitSignals) {
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

QuitSignalWatch::QuitSignalWatch() {
    if (pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("The app cannot listen for signals");
    }
    // The watcher waits with poll, so only the handler's end needs to be non-blocking.
    fcntl(signalPipe[0], F_SETFL, 0);

    // SDL would turn the signals into a quit event only, which a long frame or a join could keep waiting.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    SetHandler(HandleSignal);
    watcher_ = std::jthread(Watch);
}

/// A signal from now on ends the process at once, as it would have without the watch.
QuitSignalWatch::~QuitSignalWatch() {
    SetHandler(SIG_DFL);
    [[maybe_unused]] const auto written = write(signalPipe[1], &stopWatching, 1);
    watcher_.join();
    for (int& end : signalPipe) {
        close(std::exchange(end, -1));
    }
}

bool IsQuitRequested() {
    return isQuitRequested;
}

} // namespace Platform
