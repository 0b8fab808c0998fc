#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace LocalServer {

/// Hands a job to some other thread. The job itself tells when it is done.
using Offload = std::function<void(std::function<void()> job)>;

/// A few threads that take jobs in the order they came. A job that has not begun when the pool is
/// destroyed never runs; one under way is waited for.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threadCount);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    /// From any thread. A job may not throw.
    void Run(std::function<void()> job);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> jobs_;
    bool isStopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace LocalServer
