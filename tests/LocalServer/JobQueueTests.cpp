#include "LocalServer/Work/JobQueue.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using LocalServer::SharedJob;

TEST(WorkerJobs, OwnersTakeTurnsAndUrgentJobsGoFirst) {
    std::vector<std::string> done;
    const auto job = [&done](const std::string& name) { return [&done, name] { done.push_back(name); }; };
    LocalServer::JobQueue queue;
    queue.Push(SharedJob{job("1a"), 1});
    queue.Push(SharedJob{job("1b"), 1});
    queue.Push(job("anybody's"));
    queue.Push(SharedJob{job("1c"), 1});
    queue.Push(SharedJob{job("2a"), 2});
    queue.Push(SharedJob{job("3 urgent"), 3, true});
    queue.Push(SharedJob{job("4 urgent"), 4, true});

    ASSERT_EQ(queue.size(), 7u);
    queue.Pop()();
    queue.Push(SharedJob{job("3 urgent again"), 3, true});
    while (!queue.empty()) {
        queue.Pop()();
    }
    EXPECT_THAT(done,
                testing::ElementsAre("3 urgent", "4 urgent", "3 urgent again", "1a", "anybody's", "2a", "1b", "1c"));
}
