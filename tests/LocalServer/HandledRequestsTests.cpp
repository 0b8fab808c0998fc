/*
 * Checks how many request ids are remembered for a sender and for how long, on a database in a
 * temporary folder.
 */
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/HandledRequests.h"
#include "Support/Engine/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST(HandledRequestIds, ASenderKeepsItsLatestThousandForADayHoweverManyOthersSend) {
    const TemporaryFolder folder;
    LocalServer::Database database(folder.path() / "server.db");
    LocalServer::HandledRequests ids(database);
    double now = 1'700'000'000;
    const auto note = [&](int sender, int id) {
        return ids.Note("device " + std::to_string(sender), "nobody", std::to_string(id), now);
    };

    // One transaction holds the more than 100,000 notes, instead of a commit for each.
    LocalServer::Database::Transaction transaction(database);
    ASSERT_TRUE(note(0, 0));
    ASSERT_TRUE(note(0, 1));
    int noted = 0;
    for (int sender = 1; sender <= 100; ++sender) {
        for (int id = 0; id < 1000; ++id) {
            noted += note(sender, id) ? 1 : 0;
        }
    }
    ASSERT_EQ(noted, 100'000);
    EXPECT_FALSE(note(0, 0));
    EXPECT_FALSE(note(100, 999));

    // Sender 0 has now sent 0 to 1000, which is one too many, so 0 is forgotten and counts as new.
    // Noting it again pushes out 1, while 2 is still known.
    for (int id = 2; id < 1001; ++id) {
        ASSERT_TRUE(note(0, id));
    }
    EXPECT_TRUE(note(0, 0));
    EXPECT_FALSE(note(0, 2));

    now += 24 * 60 * 60 + 1;
    EXPECT_FALSE(ids.HasAny("device 0", now));
    EXPECT_TRUE(note(0, 2));
    // The single row shows that noting an id also clears away the outdated ones of all other
    // senders.
    EXPECT_EQ(database.Find("SELECT count(*) FROM handled_ids"), "1");
}
