#pragma once

#include "LocalServer/Work/JobQueue.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace LocalServer {

/// Hands a job to some other thread. The job itself tells when it is done. A SharedJob says whose it is.
using Offload = std::function<void(std::function<void()> job)>;

/// A few threads that take jobs as a JobQueue orders them: by turns of their owners. A job that has not begun when the
/// pool is destroyed never runs; one under way is waited for.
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
    JobQueue jobs_;
    bool isStopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace LocalServer
