/*
 * Runs queued tasks, oldest first, on up to four threads. One mutex guards the queue, the count
 * and the stop flag, and one condition variable wakes both idle workers and those who wait for
 * idleness.
 */
#include "Platform/Core/Workers.h"

#include "Platform/Core/Log.h"

#include <latch>

namespace Platform {

namespace {
constexpr std::size_t maxThreadCount = 4;
}

// Workers leave only when the queue is empty, so destruction first finishes the tasks still
// waiting.
Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    threads_.clear();
}

void Workers::Run(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(task));
    // The count covers waiting and running tasks: with two threads, a third unfinished task starts
    // a third thread.
    if (++unfinishedCount_ > threads_.size() && threads_.size() < maxThreadCount && !isStopping_) {
        threads_.emplace_back([this] { Work(); });
    }
    changed_.notify_all();
}

void Workers::RunAndWait(std::size_t count, const std::function<void(std::size_t)>& task) {
    // Shared, because the last worker may still be inside `count_down` when the waiting caller
    // returns.
    const auto done = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(count));
    for (std::size_t index = 0; index < count; ++index) {
        Run([&task, done, index] {
            RunGuarded([&] { task(index); });
            done->count_down();
        });
    }
    done->wait();
}

void Workers::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return unfinishedCount_ == 0; });
}

void Workers::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return isStopping_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            return;
        }
        auto task = std::move(waiting_.front());
        waiting_.pop_front();

        lock.unlock();
        // The task's captures are destroyed here, outside the lock and before the task counts as
        // finished.
        RunGuarded(std::exchange(task, nullptr));
        lock.lock();

        --unfinishedCount_;
        changed_.notify_all();
    }
}

} // namespace Platform
