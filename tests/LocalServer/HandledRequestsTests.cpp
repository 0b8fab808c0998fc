#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/HandledRequests.h"
#include "Support/Engine/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST(HandledRequestIds, AllSendersTogetherKeepTheLatestHundredThousand) {
    const TemporaryFolder folder;
    LocalServer::Database database(folder.path() / "server.db");
    LocalServer::HandledRequests ids(database);
    constexpr double now = 1'700'000'000;
    const auto note = [&](int sender, int id) {
        return ids.Note("device " + std::to_string(sender), "nobody", std::to_string(id), now);
    };

    LocalServer::Database::Transaction transaction(database);
    int noted = 0;
    for (int sender = 0; sender <= 100; ++sender) {
        for (int id = 0; id < 1000; ++id) {
            noted += note(sender, id) ? 1 : 0;
        }
    }
    ASSERT_EQ(noted, 101'000);

    EXPECT_EQ(database.Find("SELECT count(*) FROM handled_ids"), "100000");
    EXPECT_FALSE(note(100, 999));
    EXPECT_FALSE(note(1, 0));
    EXPECT_TRUE(note(0, 999));
}
