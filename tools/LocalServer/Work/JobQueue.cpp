#include "LocalServer/Work/JobQueue.h"

#include <utility>

namespace LocalServer {

SharedJob SharedJob::Of(std::function<void()> run, std::uint64_t connection,
                        const std::optional<std::string>& knownAccount) {
    if (knownAccount) {
        return {std::move(run), std::hash<std::string>{}(*knownAccount), true};
    }
    return {std::move(run), connection, false};
}

void JobQueue::Push(std::function<void()> job) {
    const SharedJob* shared = job.target<SharedJob>();
    const std::uint64_t owner = shared ? shared->owner : 0;
    (shared && shared->isUrgent ? urgent_ : others_).Push(owner, std::move(job));
    ++size_;
}

std::function<void()> JobQueue::Pop() {
    --size_;
    return urgent_.empty() ? others_.Pop() : urgent_.Pop();
}

void JobQueue::Turns::Push(std::uint64_t owner, std::function<void()> job) {
    std::deque<std::function<void()>>& jobs = jobs_[owner];
    if (jobs.empty()) {
        order_.push_back(owner);
    }
    jobs.push_back(std::move(job));
}

std::function<void()> JobQueue::Turns::Pop() {
    const std::uint64_t owner = order_.front();
    order_.pop_front();
    const auto found = jobs_.find(owner);
    std::function<void()> job = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty()) {
        jobs_.erase(found);
    } else {
        order_.push_back(owner);
    }
    return job;
}

} // namespace LocalServer
