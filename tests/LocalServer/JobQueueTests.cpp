/*
 * Checks the order in which the queue hands out the jobs of several connections.
 */
#include "LocalServer/Work/JobQueue.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using LocalServer::SharedJob;

TEST(WorkerJobs, ConnectionsTakeTurnsAndKnownDevicesGoFirstByTurnsOfTheirAccounts) {
    std::vector<std::string> done;
    // The name is copied into the job, which runs long after this call.
    const auto job = [&done](const std::string& name) { return [&done, name] { done.push_back(name); }; };
    LocalServer::JobQueue queue;
    queue.Push(SharedJob::Of(job("1a"), 1));
    queue.Push(SharedJob::Of(job("1b"), 1));
    queue.Push(job("anybody's"));
    queue.Push(SharedJob::Of(job("1c"), 1));
    queue.Push(SharedJob::Of(job("2a"), 2));
    queue.Push(SharedJob::Of(job("Ann on 3"), 3, "Ann"));
    queue.Push(SharedJob::Of(job("Ann on 4"), 4, "Ann"));
    queue.Push(SharedJob::Of(job("Bea on 5"), 5, "Bea"));

    ASSERT_EQ(queue.size(), 8u);
    while (!queue.empty()) {
        queue.Pop()();
    }
    // Jobs with an account come first, with Ann and Bea taking turns. Then connection 1, the job
    // without a connection and connection 2 take turns, until only 1 has any left.
    EXPECT_THAT(done, testing::ElementsAre("Ann on 3", "Bea on 5", "Ann on 4", "1a", "anybody's", "2a", "1b", "1c"));
}
