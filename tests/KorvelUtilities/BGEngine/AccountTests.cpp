/*
 * Takes headless clients through registration, sign-in, password changes, renames, version checks
 * and push tokens against a test server. Await runs a request until its result is there, while
 * LetMessagesArrive lets pushes and follow-up messages through, so tests call it before they look
 * at side effects. What a client sent is judged by counting request types on its line, and what it
 * logged by searching the crash report lines for secrets.
 */
#include "Controllers/ClientsTest.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerStore.h"
#include "KorvelUtilities/Base/IO/DataCompressor.h"
#include "KorvelUtilities/Base/IO/File.h"

using namespace KorvelUtilities;
using enum RequestResultType;

namespace {

const std::string email = "ann@example.org";
const std::string password = "first password";

struct Accounts : ClientsTest {
    static UserAuthenticator& auth(HeadlessClient& client) { return client.app().server.auth; }

    void SignUp() {
        // The code must be requested first, because Register takes it from the last mail. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(ann().Await(auth(ann()).SendRegistrationVerificationCode(email)), Success);
        ASSERT_EQ(ann().Await(auth(ann()).Register(email, password, server.SecretInLastMail())), Success);
        LetMessagesArrive();
    }

    RequestResultType LogIn(HeadlessClient& client, const std::string& typedPassword) {
        const auto result = client.Await(auth(client).LogIn(email, typedPassword));
        // The answer alone is not enough: another device hears of the sign-in by a message of its
        // own.
        LetMessagesArrive();
        return result;
    }

    bool IsLogged(const std::string& text) {
        return std::ranges::any_of(engine.crashReports.lines(),
                                   [&](const auto& line) { return line.find(text) != line.npos; });
    }
};

TEST_F(Accounts, SigningUpKeepsTheUserAndSurvivesARestartWithTheTokenUnreadable) {
    const auto deviceUserId = ann().userId();
    EXPECT_EQ(ann().Await(auth(ann()).Register(email, password, "wrong")), Fail);
    SignUp();
    EXPECT_TRUE(ann().user().isUserLoggedIn());
    // Still the first connection, so registering did not make the client reconnect.
    EXPECT_EQ(ann().line().connectionAttempts(), 1);

    const auto path = ann().app().fileSystem.authDataPath();
    // A second store with the same file and key storage can read the token back, while the raw
    // bytes of the file do not contain it.
    Server::ServerStore store(path, ann().keyStorage());
    store.Load();
    const std::string token = store.loginToken().value();
    EXPECT_EQ(Base::File::ReadAllBytes(path).find(token), std::string::npos);
    EXPECT_FALSE(IsLogged(token) || IsLogged(password));

    ann().Restart();
    ann().WaitForUser();
    // The account took over the user that the device already had, and the restart restores that
    // same user.
    EXPECT_EQ(ann().userId(), deviceUserId);
    EXPECT_EQ(ann().user().email(), email);
}

TEST_F(Accounts, SigningInElsewhereAlertsTheFirstDeviceBeforeItsGamesGo) {
    SignUp();
    const auto accountId = ann().userId();
    const auto gameId = ann().CreateGame(HeadlessClient::Configuration(2));
    // Looks for the game at the very moment of the alert; a check made afterwards would only find
    // it gone and could not tell the order.
    const auto& hadGameAtAlert =
        Record(auth(ann()).anotherDeviceActive().Select([&] { return ann().HasGame(gameId); }));
    auto& tablet = AddClient();

    EXPECT_EQ(LogIn(tablet, "a wrong password"), Fail);
    // A failed sign-in must leave the first device undisturbed.
    EXPECT_TRUE(hadGameAtAlert.empty());
    EXPECT_EQ(LogIn(tablet, password), Success);

    EXPECT_EQ(tablet.userId(), accountId);
    EXPECT_TRUE(tablet.HasGame(gameId));
    EXPECT_EQ(hadGameAtAlert, std::vector{true});
    EXPECT_FALSE(ann().HasGame(gameId));
    // The first device does not end up without a user: it has one again, but not a logged-in one.
    EXPECT_TRUE(ann().user().isUserInitialized());
    EXPECT_FALSE(ann().user().isUserLoggedIn());
}

TEST_F(Accounts, AnInitAnswerForThePreviousUserIsNotTakenForTheNewOne) {
    SignUp();
    engine.AllowError("AnotherDeviceActiveForUserWhoIsNotLoggedIn");
    auto& tablet = AddClient();
    // Notes the email at every initialization, so an answer that belonged to the previous user
    // would show up as an extra entry.
    const auto& users = Record(tablet.user().userInitialized().Select([&] { return tablet.user().email(); }));

    // Dropping the line just before the sign-in makes the reconnection overlap with it.
    tablet.line().Drop();
    EXPECT_EQ(LogIn(tablet, password), Success);
    EXPECT_EQ(users, std::vector{email});
}

TEST_F(Accounts, PasswordsCanBeChangedAndResetAndTheAccountDeleted) {
    SignUp();
    EXPECT_EQ(ann().Await(auth(ann()).ChangePassword("a wrong password", "second password")), Fail);
    EXPECT_EQ(ann().Await(auth(ann()).ChangePassword(password, "second password")), Success);
    EXPECT_EQ(ann().Await(auth(ann()).LogOut()), Success);
    // Logging out leads to a new user for the device, which has to be there before the next
    // sign-in.
    ann().WaitForUser();
    EXPECT_FALSE(ann().user().isUserLoggedIn());
    EXPECT_EQ(LogIn(ann(), password), Fail);

    EXPECT_EQ(ann().Await(auth(ann()).SendResetPasswordVerificationCode(email)), Success);
    // The code is read from the mail before the request goes out. The same call below finds the
    // new password, because the reset has sent another mail.
    EXPECT_EQ(ann().Await(auth(ann()).ResetPassword(email, server.SecretInLastMail())), Success);
    const auto mailedPassword = server.SecretInLastMail();
    EXPECT_EQ(LogIn(ann(), mailedPassword), Success);

    EXPECT_EQ(ann().Await(auth(ann()).DeleteAccount()), Success);
    ann().WaitForUser();
    EXPECT_FALSE(ann().user().isUserLoggedIn());
    EXPECT_EQ(LogIn(ann(), mailedPassword), Fail);
}

TEST_F(Accounts, ADeviceAccountToldOfAnotherDeviceKeepsItsUserAndLogsNoDeviceId) {
    engine.ExpectError("AnotherDeviceActiveForUserWhoIsNotLoggedIn");
    const auto userId = ann().userId();
    // A message made by hand, compressed before it is put on the line. Its request_id is null, so
    // it answers no request of the client.
    const auto rejection =
        Base::DataCompressor().Compress(R"({"status":"101","response_type":"9999","request_id":null})");
    ann().line().Inject({rejection.begin(), rejection.end()});
    LetMessagesArrive();

    EXPECT_EQ(ann().userId(), userId);
    EXPECT_FALSE(IsLogged(ann().deviceId()));
}

TEST_F(Accounts, ASuccessWithoutATokenIsNoSignIn) {
    // Status "0" makes the answer claim success although it brings no token, so the client has to
    // notice the lack itself.
    server.RefuseNext("1092", "0");
    engine.ExpectError("JsonException");
    EXPECT_EQ(LogIn(ann(), password), Fail);
    EXPECT_EQ(ann().line().CountRequests("1000"), 1);
}

TEST_F(Accounts, ARenameTellsWhetherTheServerTookTheName) {
    auto& updater = ann().app().server.userInfoUpdater;
    updater.ChangeUsername("Ann");
    // "Ann" has to be confirmed first, so that the refused rename has a known name to leave in
    // place.
    LetMessagesArrive();
    server.RefuseNext("1032");
    EXPECT_EQ(ann().Await(updater.ChangeUsername("Annie")), Fail);
    EXPECT_EQ(ann().user().displayName(), "Ann");
    EXPECT_EQ(ann().Await(updater.ChangeUsername("Anna")), Success);
    EXPECT_EQ(ann().user().displayName(), "Anna");
}

TEST_F(Accounts, WithoutAUserNothingIsSentAndLateAnswersChangeNothing) {
    const auto userId = ann().userId();
    auto& updater = ann().app().server.userInfoUpdater;
    updater.ChangeUsername("Ann");
    updater.UnlockAchievements({"ACH_SCORE_40_POINTS"});
    // The user goes while the answers to the calls above are still to come.
    ann().user().ClearUser();

    EXPECT_EQ(ann().Await(updater.ChangeUsername("Annie")), Fail);
    EXPECT_EQ(ann().Await(ann().app().lobby.CreateGame(HeadlessClient::Configuration(2))).requestResult, Fail);
    LetMessagesArrive();

    // Of the two calls made before the user was cleared, one request went out, and the rename
    // tried afterwards added none.
    EXPECT_EQ(ann().line().CountRequests("1032") + ann().line().CountRequests("1011"), 1);
    EXPECT_FALSE(ann().user().isUserInitialized());
    // With no name known the player's id is shown, so the late answer did not bring "Ann" back.
    EXPECT_EQ(ann().user().DisplayNameForPlayer(userId), userId);
}

TEST_F(Accounts, AnOldAppIsWarnedAndThenTurnedAwayForGood) {
    EXPECT_FALSE(auth(ann()).isAppUpdateRequiredSoon());
    server.AnnounceRequiredVersion("1.0.10");
    // The client hears of the required version when it connects again.
    ann().line().Drop();
    engine.RunFor(5);
    EXPECT_TRUE(auth(ann()).isAppUpdateRequiredSoon());

    server.DemandVersion("2.0");
    ann().app().lobby.RefreshJoinableGames();
    LetMessagesArrive();
    // The first refresh is turned away for its version; this one must not be sent at all, which is
    // why a single 1016 is counted below.
    ann().app().lobby.RefreshJoinableGames();
    LetMessagesArrive();
    // Recording starts after the event has fired and still gets it, so the event is repeated to
    // late subscribers.
    EXPECT_EQ(Record(auth(ann()).appVersionDeprecated()).size(), 1U);
    EXPECT_EQ(ann().line().CountRequests("1016"), 1);
}

TEST_F(Accounts, ThePushTokenIsSentOncePerChangeWhenThereIsAUserAndNeverLogged) {
    // Offline after a restart there is no user yet, so both ids below come too early to be sent.
    ann().line().SetUnplugged(true);
    ann().Restart();
    engine.push.permission = true;
    engine.push.id = "secret-token-1";
    ann().app().pushNotificationsController.Initialize();
    engine.RunFor(3);
    engine.push.id = "secret-token-2";
    engine.push.events.subscriptionChanged();

    ann().line().SetUnplugged(false);
    ann().WaitForUser();
    // The permission was granted already, so this event brings no change and must not cause a
    // second request.
    engine.push.events.permissionChanged(true);
    LetMessagesArrive();

    EXPECT_EQ(ann().line().CountRequests("1001"), 1);
    // The common beginning of both tokens finds either of them.
    EXPECT_FALSE(IsLogged("secret-token"));
}

TEST_F(Accounts, ABusyServerIsToldFromNoConnectionAndAskedAgainUntilItHasRoom) {
    // The server makes ten new device accounts at once, Ann's among them, and then one every six seconds.
    std::vector<HeadlessClient*> newcomers;
    for (int client = 0; client < 12; ++client) {
        newcomers.push_back(&AddStartingClient());
    }
    LetMessagesArrive();
    const auto busy = std::ranges::count_if(newcomers, [](HeadlessClient* client) {
        return auth(*client).isServerBusy() && !client->user().isUserInitialized() && client->line().isOpen();
    });
    // Ann has used one of the ten places, so nine of the twelve newcomers get an account and three
    // are told to wait. Their lines stay open, which sets a busy server apart from a lost
    // connection.
    EXPECT_EQ(busy, 3);
    for (HeadlessClient* client : newcomers) {
        client->WaitForUser();
        EXPECT_FALSE(auth(*client).isServerBusy());
    }
}

} // namespace
