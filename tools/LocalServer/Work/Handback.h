#pragma once

#include "LocalServer/IMessageHandler.h"

#include <functional>
#include <mutex>
#include <vector>

namespace LocalServer {

/// Where the jobs of the workers report that they are done, for the serving thread to go on with the
/// requests that waited for them. Jobs share it, so that it outlives the server if they do.
class Handback {
public:
    /// From any thread. None stops the calls, and returns only once a call under way has ended.
    void SetWakeUp(std::function<void()> wakeUp);
    /// From any thread: the request that the connection waits with may go on.
    void Report(ConnectionId connection);
    /// Asks for a call of Resume soon, unless one has been asked for and has not begun; false when there is
    /// nobody to ask. However many ask, the serving thread has a single call queued, and polls its sockets between.
    bool WakeUp();
    /// At the start of Resume: a later wake-up asks again.
    void Woken();
    /// The connections that may go on, in the order of their reports.
    std::vector<ConnectionId> Take();

private:
    /// Under the lock.
    void AskForResume();

    std::mutex mutex_;
    std::vector<ConnectionId> reported_;
    std::function<void()> wakeUp_;
    bool isWakeUpPending_ = false;
};

} // namespace LocalServer
