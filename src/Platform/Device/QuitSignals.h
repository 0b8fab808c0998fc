#pragma once

#include <chrono>
#include <thread>

namespace Platform {

/// How long the app may take to end in good order once it has been asked to by a signal.
inline constexpr std::chrono::milliseconds quitSignalGrace{500};

/// Makes SIGTERM and SIGINT, as a desktop sends at log-out and a terminal at Ctrl+C, end the app within a second at
/// any moment. The first one asks the frame loop to end as if the window had been closed. If the app has not ended
/// when the grace is over, because a frame, a read or a join has not returned, or a second signal comes, the process
/// ends at once, as the signal would have ended it.
///
/// Make one at the start of `main`, before any thread starts, and keep it to the end of `main`: its end joins the
/// thread that watches for the signals.
class QuitSignalWatch {
public:
    QuitSignalWatch();
    QuitSignalWatch(const QuitSignalWatch&) = delete;
    QuitSignalWatch& operator=(const QuitSignalWatch&) = delete;
    ~QuitSignalWatch();

private:
    std::jthread watcher_;
};

/// Whether a signal has asked the app to end.
bool IsQuitRequested();

} // namespace Platform
