#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

/// A few threads for work that would stall a frame. A task gets copies of what it needs and posts its result to the
/// main thread. The threads start when first needed and are joined on destruction.
class Workers {
public:
    ~Workers();

    void Run(std::function<void()> task);

    /// Calls `task` with 0 to `count` - 1 side by side and returns when all calls have.
    void RunAndWait(std::size_t count, const std::function<void(std::size_t)>& task);

    void WaitUntilIdle();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> waiting_;
    std::size_t unfinishedCount_ = 0;
    bool isStopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace Platform
