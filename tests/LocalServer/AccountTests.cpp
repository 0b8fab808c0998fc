/*
 * Sends requests to the local server from the devices of Ann, Bob and Eve, and checks accounts,
 * mailed codes, password guessing, stored progress and what is kept on disk. Most tests compare
 * status strings: "0" for a request that went through, "105" for one that was refused, "101" for a
 * session that is no longer valid. Time is the fixture's clock, moved forward by hand to let codes
 * and waits run out. Codes and new passwords are read back from the mails in the server's folder,
 * and a job counter shows whether a password was hashed at all.
 */
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"
#include "ServerFixture.h"
#include "Support/Mailbox.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ServerAccounts : public ServerFixture {
protected:
    static Json Credentials(const std::string& password) { return {{"email", email}, {"password", password}}; }

    std::string SignUpWith(Peer& peer, const std::string& code) {
        return StatusOf(peer, "1091", {{"email", email}, {"password", "easel"}, {"verification_code", code}});
    }

    // Reads the latest mail, whatever it holds: the code after a request for one, the new password
    // after a reset. A code needed later has to be copied before another mail goes out.
    std::string MailedSecret() const { return SecretInLastMailOf(folder.path()); }

    static constexpr const char* email = "ann@example.com";
};

} // namespace

TEST_F(ServerAccounts, SigningUpKeepsTheDeviceAccountAndFreesTheDevice) {
    Ask(ann, "1037", {{"achievement_ids", {"first"}}});
    // The address is stored in lower case, so the comparison with the constant below holds
    // although it is typed with capitals here.
    SignUp(ann, "Ann@Example.com", "easel");

    const Json user = Ask(ann, "1000");
    EXPECT_EQ(user["user_id"], ann.userId);
    EXPECT_EQ(user["user_logged_in"], true);
    EXPECT_EQ(user["email"], email);
    EXPECT_EQ(user["unlocked_achievements"], Json({"first"}));
    EXPECT_EQ(StatusOf(bob, "1090", {{"email", email}}), "105");

    // Signing out sends Ann's device no message, but her old token is refused from then on. Once
    // it is dropped, the device gets a new account, and that one, having no address, can be
    // neither signed out nor deleted.
    Ask(ann, "1093");
    EXPECT_THAT(ann.inbox, IsEmpty());
    EXPECT_EQ(StatusOf(ann, "1000"), "101");
    ann.token = nullptr;
    EXPECT_NE(Ask(ann, "1000")["user_id"], ann.userId);
    EXPECT_EQ(StatusOf(ann, "1093"), "105");
    EXPECT_EQ(StatusOf(ann, "1097"), "105");
}

TEST_F(ServerAccounts, ACodeIsShortLivedAndAllowsFewGuessesFromEachDevice) {
    // A line break in an address would begin a header line of its own in the mail. This request
    // and the reset for an unknown address are both refused before any mail is written.
    EXPECT_EQ(StatusOf(ann, "1090", {{"email", "ann@example.com\nBcc: eve"}}), "105");
    EXPECT_EQ(StatusOf(ann, "1095", {{"email", email}}), "105");
    EXPECT_THAT(MailsOf(folder.path()), IsEmpty());

    Ask(ann, "1090", {{"email", email}});
    EXPECT_EQ(MailedSecret().size(), 6u);
    // Sixteen minutes outlast a code; a later test still uses one after fourteen.
    now += 16 * 60;
    EXPECT_EQ(SignUpWith(ann, MailedSecret()), "105");

    // Each wrong guess counts against every good code, so that three codes are no easier to guess than one.
    for (int code = 0; code < 3; ++code) {
        Ask(ann, "1090", {{"email", email}});
    }
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(SignUpWith(ann, "wrong"), "105");
    }
    // The code is right, but Ann's five wrong guesses have used up her tries. Eve's are counted
    // apart, so one wrong guess does not stop her from using the same code.
    EXPECT_EQ(SignUpWith(ann, MailedSecret()), "105");
    EXPECT_EQ(SignUpWith(eve, "wrong"), "105");
    EXPECT_EQ(SignUpWith(eve, MailedSecret()), "0");
}

TEST_F(ServerAccounts, DevicesThatDidNotAskForACodeShareTenWrongGuessesAnHour) {
    SignUp(ann, email, "easel");
    // A success uses the code up and mails a new password, so each further success below needs a
    // freshly requested code.
    const auto reset = [this](Peer& peer, const std::string& code) {
        return StatusOf(peer, "1096", {{"email", email}, {"verification_code", code}});
    };
    Ask(bob, "1095", {{"email", email}});
    const std::string bobsCode = MailedSecret();

    // New devices, one every six seconds as the server lets them in, each with one wrong guess.
    Peer& guesser = eve;
    for (int device = 0; device < 10; ++device) {
        guesser.deviceId = "guesser " + std::to_string(device);
        now += 6;
        EXPECT_EQ(reset(guesser, "WRONG2"), "105") << device;
    }
    guesser.deviceId = "one guesser more";
    now += 6;
    // This device has not guessed before and the code is right, so only the shared count can
    // refuse it: ten devices with one wrong guess each have spent it.
    EXPECT_EQ(reset(guesser, bobsCode), "105");

    // The asker's tries are its own, letters may come in either case, and a device that the account knows
    // guesses on tries of its own too.
    EXPECT_EQ(reset(bob, "wrong3"), "105");
    std::string lowerCase = bobsCode;
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::ranges::transform(lowerCase, lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(reset(bob, lowerCase), "0");
    Ask(eve, "1095", {{"email", email}});
    EXPECT_EQ(reset(ann, MailedSecret()), "0");

    // An hour later the others have ten wrong guesses again.
    now += 60 * 60;
    Ask(bob, "1095", {{"email", email}});
    EXPECT_EQ(reset(guesser, "WRONG4"), "105");
    EXPECT_EQ(reset(guesser, MailedSecret()), "0");
}

TEST_F(ServerAccounts, OthersNeitherVoidNorUseUpTheCodesOfTheOwner) {
    SignUp(ann, email, "easel");
    // Taken before Bob asks, so his mail counts among the nine below.
    const std::size_t mailsBefore = MailsOf(folder.path()).size();
    const Json askForCode = {{"email", email}};
    Ask(bob, "1095", askForCode);
    const std::string bobsCode = MailedSecret();

    // For fourteen minutes Eve asks for a new code every two seconds: the address gets three in five
    // minutes, and each request is answered as sent, for the newest mail holds a good code.
    for (int request = 0; request < 7 * 60; ++request) {
        now += 2;
        ASSERT_EQ(StatusOf(eve, "1095", askForCode), "0") << request;
    }
    // The fourteen minutes reach into three spans of five minutes with three mails each: 3 * 3 =
    // 9, Bob's being the first. The other requests get the same answer but no mail.
    EXPECT_EQ(MailsOf(folder.path()).size(), mailsBefore + 9);
    const std::string newestCode = MailedSecret();

    // Eve's wrong guesses use up her own tries.
    for (int guess = 0; guess < 10; ++guess) {
        EXPECT_EQ(StatusOf(eve, "1096", {{"email", email}, {"verification_code", "000000"}}), "105");
    }
    // Bob's code is fourteen minutes old and eight newer ones were mailed since, yet it still
    // works. The mail that follows holds his new password, which the next line signs in with.
    EXPECT_EQ(StatusOf(bob, "1096", {{"email", email}, {"verification_code", bobsCode}}), "0");
    EXPECT_EQ(StatusOf(bob, "1092", Credentials(MailedSecret())), "0");
    // A code that is used voids the others of its address.
    EXPECT_EQ(StatusOf(bob, "1096", {{"email", email}, {"verification_code", newestCode}}), "105");
}

TEST_F(ServerAccounts, ACodeMailedBeforeAnUpgradeStillWorksAfterIt) {
    // The server lets go of the database before the test writes to it, and the block closes the
    // test's own connection before the restart.
    server.reset();
    {
        // The version before kept one code to an address and purpose, with the tries of all devices.
        LocalServer::Database database(folder.path() / "server.db");
        database.Execute("CREATE TABLE verification_codes (email TEXT, purpose INTEGER, digest TEXT NOT NULL, "
                         "expires REAL NOT NULL, tries_left INTEGER NOT NULL, PRIMARY KEY (email, purpose))");
        // The old row has one try left for all devices together. Bob's wrong guess after the
        // restart must not take it from Ann, whose correct code still signs her up.
        database.Execute("INSERT INTO verification_codes VALUES (?, 0, ?, ?, 1)",
                         {email, LocalServer::Digest("123456"), now + 60});
    }
    Restart();
    EXPECT_EQ(SignUpWith(bob, "654321"), "105");
    EXPECT_EQ(SignUpWith(ann, "123456"), "0");
}

TEST_F(ServerAccounts, TheOutboxKeepsTheLatestThousandMailsAndNamesEachUnlessTheyFloodIt) {
    const std::filesystem::path outbox = folder.path() / "outbox";
    std::filesystem::create_directories(outbox);
    for (int number = 1; number <= 1200; ++number) {
        // The gap tells counting files from counting numbers. 1199 old mails and three new ones
        // make 1202, so the 202 oldest go. 0203 to 1203 are 1001 numbers, and without 1100 exactly
        // 1000 files.
        if (number != 1100) {
            std::ofstream(outbox / fmt::format("{:04}.txt", number)) << "Subject: old\n\nYour code: old\n";
        }
    }
    Restart();
    // Drops what the restart has logged, so that the positions checked below count mail lines
    // only.
    log.clear();

    for (const char* address : {"a@example.com", "b@example.com", "c@example.com"}) {
        Ask(ann, "1090", {{"email", address}});
    }
    EXPECT_EQ(Platform::File::List(outbox).size(), 1000u);
    EXPECT_TRUE(exists(outbox / "1203.txt"));
    EXPECT_FALSE(exists(outbox / "0202.txt"));
    EXPECT_TRUE(exists(outbox / "0203.txt"));
    EXPECT_THAT(MailsOf(folder.path()).back(), HasSubstr("To: c@example.com"));
    const auto named = [&](int number) {
        return "The mail \"Welcome to Varnel\" is in " + (outbox / fmt::format("{:04}.txt", number)).string();
    };
    EXPECT_THAT(log, ElementsAre(named(1201), named(1202), named(1203)));

    // At most twenty mails are named in a minute. Three are logged already, so 17 of these follow,
    // up to 1220, and 1221 to 1223 are only counted. The first mail after the minute brings the
    // summary and then its own line: 20 + 2 = 22.
    for (int flood = 0; flood < 20; ++flood) {
        Ask(ann, "1090", {{"email", fmt::format("flood{}@example.com", flood)}});
    }
    now += 60;
    Ask(ann, "1090", {{"email", "d@example.com"}});
    ASSERT_EQ(log.size(), 22u);
    EXPECT_EQ(log.at(19), named(1220));
    EXPECT_EQ(log.at(20), "Mails \"Welcome to Varnel\" are in " + outbox.string() + " (3 more times in that minute)");
    EXPECT_EQ(log.at(21), named(1224));
}

TEST_F(ServerAccounts, SigningInElsewhereThrowsTheFirstDeviceOut) {
    SignUp(ann, email, "easel");
    Ask(ann, "1011", NewGame("g"));
    EXPECT_EQ(StatusOf(bob, "1092", Credentials("palette")), "105");
    EXPECT_THAT(ann.inbox, IsEmpty());

    // Bob's device has to carry the new token from here on, or it would go on acting for its own
    // device account.
    bob.token = Ask(bob, "1092", Credentials("easel"))["login_token"];
    EXPECT_EQ(ann.inbox.at(0)["status"], "101");
    EXPECT_EQ(Ask(bob, "1000")["user_id"], ann.userId);

    // Ann made the game, but the account now lives on Bob's device, so the 1010 goes there and
    // none goes to Ann.
    Ask(eve, "1012", {{"game_id", "g"}});
    EXPECT_THAT(TakePushes(ann), ElementsAre("9999"));
    EXPECT_THAT(TakePushes(bob), ElementsAre("1010"));
}

TEST_F(ServerAccounts, WrongPasswordsMakeTheirDeviceAloneWaitLongerEachTime) {
    SignUp(ann, email, "easel");
    struct Try {
        double second;
        Peer& peer;
        const char* password;
        const char* status;
        // Tells a try that was really checked from one turned away while its device waits. Both
        // answer "105", so only the job counter shows the difference.
        bool isHashed;
    };
    // Five wrong guesses are free. The fifth, at second 1, starts a wait of 30 s: refused at 30,
    // checked at 31. The sixth doubles it to 60 s, until 91, and the seventh to 120 s, until 211.
    // Even the right password is refused unhashed during a wait, and such a try does not lengthen
    // it. Bob's device signs in meanwhile.
    const Try tries[] = {
        {0, eve, "guess 1", "105", true}, {0, eve, "guess 2", "105", true},  {0, eve, "guess 3", "105", true},
        {1, eve, "guess 4", "105", true}, {1, eve, "guess 5", "105", true},  {1, eve, "easel", "105", false},
        {1, bob, "easel", "0", true},     {30, eve, "easel", "105", false},  {31, eve, "guess 6", "105", true},
        {90, eve, "easel", "105", false}, {91, eve, "guess 7", "105", true}, {210, eve, "easel", "105", false},
        {211, eve, "easel", "0", true},
    };
    const double start = now;
    for (const Try& attempt : tries) {
        // Counted from the start, not from the try before, so the seconds in the table can be read
        // as they stand.
        now = start + attempt.second;
        const int jobsBefore = jobCount;
        EXPECT_EQ(StatusOf(attempt.peer, "1092", Credentials(attempt.password)), attempt.status) << attempt.second;
        EXPECT_EQ(jobCount > jobsBefore, attempt.isHashed) << attempt.second;
    }
}

TEST_F(ServerAccounts, AnAddressWithoutAnAccountIsHashedAndHeldBackAlike) {
    SignUp(ann, email, "easel");
    // For both addresses the first five guesses cost one job each and the sixth none, so neither
    // the answer nor the work done tells whether an account exists. The second address starts with
    // five free guesses again, as tries are counted for each address.
    for (const char* address : {email, "nobody@example.com"}) {
        for (int guess = 0; guess < 6; ++guess) {
            const int jobsBefore = jobCount;
            EXPECT_EQ(StatusOf(eve, "1092", {{"email", address}, {"password", "guess"}}), "105");
            EXPECT_EQ(jobCount - jobsBefore, guess < 5 ? 1 : 0) << address << guess;
        }
    }
}

TEST_F(ServerAccounts, GuessesFromManyDevicesAreBoundedWithoutKeepingTheOwnerOut) {
    SignUp(ann, email, "easel");
    SignUp(eve, "eve@example.com", "brush");
    const auto isHashed = [this](Peer& peer, const std::string& password, const std::string& status) {
        const int jobsBefore = jobCount;
        // Built by hand instead of through StatusOf, because the status and the new token have to
        // come from the same answer.
        const Json answer = Exchange(peer, peer.Message({peer.Request("1092", Credentials(password))}));
        EXPECT_EQ(answer["status"], status) << password;
        if (status == "0") {
            peer.token = answer["data"]["login_token"];
        }
        return jobCount > jobsBefore;
    };
    // Signed in to her own account, Eve can name any device she likes.
    for (int guess = 0; guess < 20; ++guess) {
        // A new name after every five guesses keeps each device below its own wait: guesses 0 to 4
        // use device 0, and 15 to 19 use device 3. Only the limit of twenty over all devices can
        // stop the next one.
        eve.deviceId = "device of eve " + std::to_string(guess / 5);
        EXPECT_TRUE(isHashed(eve, "guess", "105")) << guess;
    }
    eve.deviceId = "one more device of eve";
    EXPECT_FALSE(isHashed(eve, "guess", "105"));
    // Bob's device is unknown to the account, so it is held back with the rest even with the right
    // password, until fifteen minutes have passed.
    EXPECT_FALSE(isHashed(bob, "easel", "105"));
    // Ann's device has shown that it knows the password.
    EXPECT_TRUE(isHashed(ann, "easel", "0"));

    now += 15 * 60;
    EXPECT_TRUE(isHashed(bob, "easel", "0"));
}

TEST_F(ServerAccounts, APasswordIsChangedOrResetByMail) {
    SignUp(ann, email, "easel");
    EXPECT_EQ(StatusOf(ann, "1094", {{"old_password", "wrong"}, {"new_password", "palette"}}), "105");
    Ask(ann, "1094", {{"old_password", "easel"}, {"new_password", "palette"}});
    // Changing the password leaves the session that did it signed in.
    EXPECT_EQ(StatusOf(ann, "1000"), "0");
    EXPECT_EQ(StatusOf(bob, "1092", Credentials("easel")), "105");
    EXPECT_EQ(StatusOf(bob, "1092", Credentials("palette")), "0");

    Ask(bob, "1095", {{"email", email}});
    const Json reset = {{"email", email}, {"verification_code", MailedSecret()}};
    Ask(bob, "1096", reset);
    // The code went with the first reset. That reset also replaced the password with the mailed
    // one, so "palette" no longer works.
    EXPECT_EQ(StatusOf(bob, "1096", reset), "105");
    EXPECT_EQ(StatusOf(bob, "1092", Credentials("palette")), "105");
    EXPECT_EQ(StatusOf(bob, "1092", Credentials(MailedSecret())), "0");
}

TEST_F(ServerAccounts, DeletingAnAccountLeavesItsGamesAndEndsItsMessage) {
    StartGameOfThree();
    SignUp(ann, email, "easel");
    Ask(ann, "1032", {{"username", "Ann"}});
    Ask(ann, "1011", NewGame("alone"));

    // The rest of the message is left to the client, which sends it again in its new session.
    const Json init = ann.Request("1000");
    // Packed by hand, because two requests travel in one message and the test needs to see that
    // just one answer comes back.
    Deliver(ann, LocalServer::Pack(ann.Message({ann.Request("1097"), init})));
    ASSERT_EQ(ann.inbox.size(), 1u);
    EXPECT_EQ(ann.inbox[0]["status"], "0");
    ann.inbox.clear();
    ann.token = nullptr;
    // The same request as before, now sent without a token, opens a new account on the device.
    EXPECT_NE(Exchange(ann, ann.Message({init}))["data"]["user_id"], ann.userId);

    EXPECT_EQ(bob.inbox.at(0)["data"]["game_state"]["players_left_game"], Json({ann.userId}));
    // Nobody else had joined the game "alone", so it is not offered any more, while the game of
    // three goes on and lists Ann among those who left.
    EXPECT_THAT(Ask(bob, "1016")["joinable_games"], IsEmpty());
    EXPECT_EQ(Ask(bob, "1031", {{"user_ids", {ann.userId}}})["usernames"], Json::object());
    EXPECT_EQ(StatusOf(bob, "1092", Credentials("easel")), "105");
    EXPECT_EQ(StatusOf(bob, "1090", {{"email", email}}), "0");
}

TEST_F(ServerAccounts, OthersSeeANameAndNothingElse) {
    Ask(ann, "1032", {{"username", "Änn"}});
    EXPECT_EQ(Ask(ann, "1033", {{"language", "de"}})["user_info"]["language"], "de");
    EXPECT_EQ(Ask(ann, "1030", {{"user_id", ann.userId}})["user_info"]["username"], "Änn");

    EXPECT_EQ(StatusOf(bob, "1030", {{"user_id", ann.userId}}), "105");
    // An unknown id is left out of the answer and does not make the request fail.
    EXPECT_EQ(Ask(bob, "1031", {{"user_ids", {ann.userId, "nobody"}}})["usernames"], Json({{ann.userId, "Änn"}}));
}

TEST_F(ServerAccounts, NeitherDatabaseNorLogHoldsASecret) {
    SignUp(ann, email, "first-password");
    Ask(ann, "1001", {{"token", "the-push-token"}});
    Ask(ann, "1094", {{"old_password", "first-password"}, {"new_password", "second-password"}});
    // The address has the wrong type, but the password beside it is the real one, so a log line
    // that quoted the bad request would show up in the search below.
    EXPECT_EQ(StatusOf(bob, "1092", {{"email", 1}, {"password", "second-password"}}), "104");
    Ask(bob, "1095", {{"email", email}});
    Ask(bob, "1096", {{"email", email}, {"verification_code", MailedSecret()}});

    std::string written = testing::PrintToString(log);
    for (const auto& file : Platform::File::List(folder.path())) {
        written += Platform::File::ReadAllBytes(file);
    }
    // Finding the address proves that the search reads what the server has stored; without it,
    // finding no secret would mean nothing.
    ASSERT_THAT(written, HasSubstr(email));
    for (const std::string& secret : std::vector<std::string>{"first-password", "second-password", "the-push-token",
                                                              MailedSecret(), ann.token, bob.deviceId}) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
}

TEST_F(ServerAccounts, LocalGamesAddUpOnceEachAndKeepTheTenBestAndLatest) {
    // No points stands for an abandoned game. An empty optional compares as less than any number,
    // so points > 25 is then false and the game is not won.
    const auto record = [&](const std::string& id, std::optional<int> points) {
        return Json{{"game_id", id},
                    {"game_data", {{"z", id}, {"a", 1.25}}},
                    {"local_progress_increment", Increment(points, points > 25)},
                    {"profile_id", "0"}};
    };
    // Twelve reports but eleven games, as g30 is sent twice. The points add up to 239, and 26, 27
    // and 30 count as won.
    for (const int points : {20, 30, 10, 21, 22, 23, 24, 25, 26, 27, 11, 30}) {
        Ask(ann, "1025", record("g" + std::to_string(points), points));
    }
    // The id is refused, and its 99 points must show neither in the total nor as the best result.
    EXPECT_EQ(StatusOf(ann, "1025", record("../x", 99)), "105");
    const Json totals = Ask(ann, "1025", record("left", std::nullopt))["new_local_progress"];

    EXPECT_EQ(totals["number_of_finished_games"], 11);
    EXPECT_EQ(totals["number_of_abandoned_games"], 1);
    EXPECT_EQ(totals["number_of_games_won"], 3);
    EXPECT_EQ(totals["total_points"], 239);
    EXPECT_EQ(totals["best_result"], 30);
    EXPECT_EQ(totals["top_games_info"].front(), Json({{"game_id", "g30"}, {"score", 30}}));
    // Ten of the eleven scores are kept, so the 10 falls out and 11 is the lowest.
    EXPECT_EQ(totals["top_games_info"].back()["score"], 11);
    // The latest come first. The second report of g30 does not move it back to the front, so g20
    // and g30 are the two that drop out.
    EXPECT_EQ(totals["recent_game_ids"], Json({"left", "g11", "g27", "g26", "g25", "g24", "g23", "g22", "g21", "g10"}));
    EXPECT_EQ(Ask(ann, "1000")["local_profiles"][0]["progress"], totals);

    const Json wanted = {{"local_game_ids", {"g30", "unknown"}}, {"online_game_ids", Json::array()}};
    // Compared as text, because "z" before "a" shows that the stored game keeps the order of its
    // keys.
    EXPECT_EQ(Ask(ann, "1036", wanted)["local_game_states"].dump(), R"({"g30":{"z":"g30","a":1.25}})");
    EXPECT_EQ(Ask(bob, "1036", wanted)["local_game_states"], Json::object());
    EXPECT_EQ(StatusOf(ann, "1036",
                       {{"local_game_ids", std::vector<std::string>(11, "g30")}, {"online_game_ids", Json::array()}}),
              "105");

    // Afterwards Ann's profiles equal those of Bob, who has recorded no games.
    Ask(ann, "1034", {{"profile_id", "0"}});
    EXPECT_EQ(Ask(ann, "1000")["local_profiles"], Ask(bob, "1000")["local_profiles"]);
}

TEST_F(ServerAccounts, AchievementsOnlyGrow) {
    Ask(ann, "1037", {{"achievement_ids", {"b", "a"}}});
    // The repeated "a" is not added twice, and new ids go behind the earlier ones.
    EXPECT_EQ(Ask(ann, "1037", {{"achievement_ids", {"a", "c"}}})["unlocked_achievements"], Json({"b", "a", "c"}));
}
