#include "LocalServer/Work/WorkerPool.h"

namespace LocalServer {

WorkerPool::WorkerPool(std::size_t threadCount) {
    for (std::size_t i = 0; i < threadCount; ++i) {
        threads_.emplace_back([this] { Work(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    arrived_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::Run(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.Push(std::move(job));
    }
    arrived_.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
            if (isStopping_) {
                return;
            }
            job = jobs_.Pop();
        }
        job();
    }
}

} // namespace LocalServer
