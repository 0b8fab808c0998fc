/*
 * Takes a user's account through its whole life in the profile tab: creating it, signing in and
 * out, replacing a password, renaming and deleting. The forms are filled in like a user would,
 * while the in-process server lets a test refuse a request, hold its answers back, count what was
 * asked and read the mails it sent. Requests are named by their type codes. Comparing their count
 * with the number of attempts shows which mistakes the form catches by itself and which ones reach
 * the server. Several tests change the window's shape in the middle, since this builds the forms
 * anew.
 */
#include "Controllers/AppDependencies.h"
#include "Platform/Text/Label.h"
#include "Support/App/ProfilePlayer.h"
#include "Support/HeadlessClient.h"

#include <gmock/gmock.h>

namespace {

namespace Keys = Texts::UI::Profile;
using Platform::Key;

const std::string address = "ann@example.com";
const std::string password = "Sienna 42";

/// What is typed into a form's rows, and what the form then says.
struct Attempt {
    std::vector<std::string> texts;
    std::string message;
};

// The server has to be there before the launch, so that the app connects to it from its start.
// Every test then begins on the profile tab, without a signed-in user.
struct Account : testing::Test {
    Account() {
        app.GoOnline();
        menu.Launch();
        menu.OpenTab(MainMenuRootOption::Profile);
    }

    static const UserStateController& user() { return AppDependencies::active().server.userStateController; }
    int RequestCount(const std::string& type) { return app.server().line(0).CountRequests(type); }

    void OpenForm(const Texts::TextKey& button) {
        player.Tap(Texts::UI::MainMenu::account);
        player.Tap(button);
    }

    // Rows and texts belong together by index, and there must be at least as many texts as rows.
    void Submit(const std::vector<std::string>& rows, const std::vector<std::string>& texts, std::string_view button) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            player.Fill(rows[index], texts.at(index));
        }
        player.Tap(button);
    }

    // Suits only attempts that leave the form open, because it reads the message afterwards and
    // checks that the first row still holds what was typed. Attempts run in the given order on the
    // same form, so later ones overwrite the rows of earlier ones.
    void ExpectMessages(const std::vector<std::string>& rows, std::string_view button,
                        const std::vector<Attempt>& attempts) {
        for (const auto& [texts, message] : attempts) {
            SCOPED_TRACE(testing::PrintToString(texts));
            Submit(rows, texts, button);
            EXPECT_EQ(app.TextOf("Message"), message);
            EXPECT_EQ(player.TextIn(rows.front()), texts.front());
        }
    }

    // Leaves an account on the server that nobody is signed in to. The address and password at the
    // top then work for signing in.
    void CreateAccountAndLogOut() {
        player.CreateAccount(address, password);
        OpenForm(Keys::logOut);
        ASSERT_FALSE(user().isUserLoggedIn());
    }

    // Does not check the outcome, so it also serves where the sign-in fails or its answer is held
    // back.
    void SignIn(const std::string& withPassword) {
        Submit({"Email Input", "Password Input"}, {address, withPassword}, "Sign In Button");
    }

    // Enter submits the name and Escape gives it up.
    void Rename(const std::string& name, Key ending = Key::Enter) {
        player.Fill("Username Input", name);
        app.PressKey(ending);
        player.WaitForServer();
    }

    // The app is declared before the two players because both are constructed with it.
    TestApp app;
    MenuPlayer menu{app};
    ProfilePlayer player{app};
};

TEST_F(Account, CreatingOneShowsEachErrorAndThenSignsIn) {
    OpenForm(Keys::createAccount);
    // Only the next request of this type is refused. The same address is therefore turned down at
    // the third attempt and accepted at the fourth.
    app.server().RefuseNext("1090");
    ExpectMessages({"Email Input"}, "Send Code Button",
                   {{{""}, "Email required"},
                    {{"ann@example"}, "Wrong email format"},
                    {{address}, "Email doesn't exist"},
                    {{address}, "Code sent to your email"}});
    // Of the four attempts, the empty and the malformed address were stopped in the form.
    EXPECT_EQ(RequestCount("1090"), 2);

    const std::string code = app.server().SecretInLastMail();
    const std::vector<std::string> rows{"Email Input", "Password Input", "Repeat Password Input",
                                        "Verification Code Input"};
    // One attempt for each check. With everything empty, the missing code is reported first, and
    // two passwords that differ only in a capital letter do not match.
    ExpectMessages(rows, "Create Account Button",
                   {{{"", "", "", ""}, "Verification code required"},
                    {{address, password, "", code}, "All fields are required"},
                    {{"ann", password, password, code}, "Wrong email format"},
                    {{address, password, "sienna 42", code}, "Passwords don't match"},
                    {{address, password, password, "wrong"}, "Failed to create account."}});
    // Just the wrong code can be judged by the server alone; the other four attempts were never
    // sent.
    EXPECT_EQ(RequestCount("1091"), 1);
    EXPECT_FALSE(app.ShowsTextContaining(password));

    Submit(rows, {address, password, password, code}, "Create Account Button");
    EXPECT_TRUE(app.Shows("Highscore"));
    player.Tap(Texts::UI::MainMenu::account);
    EXPECT_TRUE(app.Shows(address));
    EXPECT_FALSE(app.Shows("Sign In"));
}

TEST_F(Account, ACodeAskedForAgainAndAgainIsSaidToBeSentAndTheNewestWorks) {
    OpenForm(Keys::createAccount);
    ExpectMessages({"Email Input"}, "Send Code Button",
                   std::vector<Attempt>(5, Attempt{{address}, "Code sent to your email"}));
    // All five requests reach the server and are confirmed, yet only three mails go out. The code
    // in the last of them still has to work.
    EXPECT_EQ(RequestCount("1090"), 5);
    EXPECT_EQ(app.server().mails().size(), 3u);

    Submit({"Email Input", "Password Input", "Repeat Password Input", "Verification Code Input"},
           {address, password, password, app.server().SecretInLastMail()}, "Create Account Button");
    EXPECT_TRUE(app.Shows("Highscore"));
    EXPECT_TRUE(user().isUserLoggedIn());
}

TEST_F(Account, ANewDeviceAccountThatTheServerPacesComesWithTheClientsResendAndShowsNoError) {
    player.CreateAccount(address, password);
    // With the app, these make more device accounts than the server makes at once; those that it paces
    // have their users once their clients send again.
    std::vector<std::unique_ptr<HeadlessClient>> others;
    for (int client = 1; client < 14; ++client) {
        others.push_back(std::make_unique<HeadlessClient>(app, app.server().line(client)));
    }
    // Makes sure that the server really paced someone; otherwise the rest of the test would prove
    // nothing.
    EXPECT_THAT(app.server().log(), testing::Contains(testing::HasSubstr("new device accounts come too fast")));

    // Signed out, the app needs a new device account, which has to wait too.
    OpenForm(Keys::logOut);
    EXPECT_FALSE(user().isUserInitialized());
    // The longer limit leaves room for the wait that the server imposes and for the client to send
    // again.
    ASSERT_TRUE(app.RunUntil([] { return user().isUserInitialized(); }, /*limitInSeconds=*/30));
    // A device account gives the app a user, but not one that is logged in.
    EXPECT_FALSE(user().isUserLoggedIn());
    player.Tap(Texts::UI::MainMenu::account);
    EXPECT_TRUE(app.Shows("Sign In"));
}

TEST_F(Account, SigningInShowsEachErrorAndLeavesNoBackKeyBehind) {
    CreateAccountAndLogOut();
    OpenForm(Keys::signIn);
    ExpectMessages({"Email Input", "Password Input"}, "Sign In Button",
                   {{{address, ""}, "All fields are required"},
                    {{"", password}, "All fields are required"},
                    {{address, " "}, "Incorrect email or password."}});
    // A tap in the corner, beside the form, must not close it: the sign-in that follows needs its
    // rows.
    app.TapAt({5, 5});
    SignIn(password);
    EXPECT_EQ(user().email(), address);

    // If the closed form had left a handler for the back key, this press would run it. The account
    // menu has to work as before and offer the log-out.
    app.PressKey(Key::Escape);
    app.Settle();
    player.Tap(Texts::UI::MainMenu::account);
    EXPECT_TRUE(app.Shows("Log Out"));
}

TEST_F(Account, ASignInStillCountsAfterItsPopupHasGoneAndClosesNoOther) {
    CreateAccountAndLogOut();
    OpenForm(Keys::signIn);
    // With the answers held back, the sign-in is still open when its form is closed and a new one
    // takes its place.
    app.server().line(0).HoldToClient(true);
    SignIn(password);
    app.PressKey(Key::Escape);
    app.PressKey(Key::Escape);
    app.Settle();
    player.Tap(Keys::signIn);

    app.server().line(0).HoldToClient(false);
    player.WaitForServer();
    EXPECT_TRUE(user().isUserLoggedIn());
    // The late answer signs the user in but may not close this form, which did not ask for it.
    EXPECT_TRUE(app.Find("SignInView"));
}

// The answer reaches the form that took the place of the one that asked.
TEST_F(Account, AnAnswerThatComesAfterANewShapeReachesTheFormShownThen) {
    CreateAccountAndLogOut();
    // Each request is sent from one form and answered after the window has changed. The sign-in
    // that succeeds comes last, since the other two need a user who is logged out.
    const struct {
        const char* story;
        Texts::TextKey form;
        std::vector<std::string> rows;
        std::vector<std::string> texts;
        const char* button;
        const char* message;
    } requests[] = {
        {"a code for a new account",
         Keys::createAccount,
         {"Email Input"},
         {"bea@example.com"},
         "Send Code Button",
         "Code sent to your email"},
        {"a sign-in that fails",
         Keys::signIn,
         {"Email Input", "Password Input"},
         {address, "wrong"},
         "Sign In Button",
         "Incorrect email or password."},
        {"a sign-in", Keys::signIn, {"Email Input", "Password Input"}, {address, password}, "Sign In Button", ""},
    };
    // Taken from the back, one for each request, so each request meets a shape different from the
    // one before. A further request needs a further shape here.
    std::vector<Platform::PixelSize> shapes{{2000, 800}, {1280, 720}, {1024, 768}};
    for (const auto& [story, form, rows, texts, button, message] : requests) {
        SCOPED_TRACE(story);
        OpenForm(form);
        // Held before the form is submitted, so the answer cannot slip through before the change
        // of shape.
        app.server().line(0).HoldToClient(true);
        Submit(rows, texts, button);
        app.display.ReportWindowSize(shapes.back());
        shapes.pop_back();
        app.Settle();
        app.server().line(0).HoldToClient(false);
        player.WaitForServer();
        // A form that shows a message stays open and has to be closed before the next request
        // opens its own. The successful sign-in closes its form itself.
        if (*message != 0) {
            EXPECT_EQ(app.TextOf("Message"), message);
            app.PressKey(Key::Escape);
            app.Settle();
        }
    }
    EXPECT_TRUE(user().isUserLoggedIn());
    EXPECT_FALSE(app.Find("SignInView"));
}

TEST_F(Account, TextTypedIntoTwoStackedFormsOutlivesANewShape) {
    OpenForm(Keys::signIn);
    player.Fill("Password Input", password);
    player.Tap("Forgot Password");
    player.Fill("Email Input", address);
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    ASSERT_TRUE(app.Find("ForgotPasswordView"));
    // Both forms have an email row, so the path names the form that is meant.
    EXPECT_EQ(player.TextIn("ForgotPasswordView/Email Input"), address);

    // Closes the upper form only. The one beneath was rebuilt too, while covered, and must still
    // hold its password.
    app.PressKey(Key::Escape);
    app.Settle();
    EXPECT_EQ(player.TextIn("SignInView/Password Input"), password);
}

TEST_F(Account, AForgottenPasswordIsReplacedByMail) {
    CreateAccountAndLogOut();
    OpenForm(Keys::signIn);
    player.Fill("Email Input", address);
    player.Tap("Forgot Password");
    ExpectMessages({"Email Input"}, "Send Code Button",
                   {{{""}, "Email required"},
                    {{"ann"}, "Wrong email format"},
                    {{"bea@example.com"}, "Email doesn't exist"},
                    {{address}, "Code sent to your email"}});

    // The server sends two mails in this test: this one holds the code, and the one after the
    // reset holds the new password. The last mail is therefore read again for the sign-in.
    const std::string code = app.server().SecretInLastMail();
    const std::vector<std::string> rows{"Email Input", "Verification Code Input"};
    ExpectMessages(rows, "Reset Password Button",
                   {{{"", ""}, "Verification code required"},
                    {{"", code}, "Email required"},
                    {{address, "wrong"}, "Wrong verification code."}});
    Submit(rows, {address, code}, "Reset Password Button");

    EXPECT_FALSE(app.Find("ForgotPasswordView"));
    // The sign-in form lies underneath and still has the address typed before the detour, so only
    // the password is missing.
    EXPECT_EQ(player.TextIn("Email Input"), address);
    SignIn(app.server().SecretInLastMail());
    EXPECT_TRUE(user().isUserLoggedIn());
}

TEST_F(Account, ChangingThePasswordShowsEachErrorAndThenHolds) {
    player.CreateAccount(address, password);
    OpenForm(Keys::changePassword);
    const std::vector<std::string> rows{"Old password", "New password", "Repeat password"};
    // The form itself finds the empty row and the repetition that differs; whether the old
    // password is right shows only when the change is refused.
    ExpectMessages(rows, "Change Password Button",
                   {{{"", "Umber 777", "Umber 777"}, "All fields are required"},
                    {{password, "Umber 777", "Umber 778"}, "Passwords don't match"},
                    {{"wrong", "Umber 777", "Umber 777"}, "Failed to change password."}});
    Submit(rows, {password, "Umber 777", "Umber 777"}, "Change Password Button");

    player.Tap(Keys::logOut);
    OpenForm(Keys::signIn);
    // Signing in afresh proves that the server took the new password, not merely that the form
    // said so.
    SignIn("Umber 777");
    EXPECT_TRUE(user().isUserLoggedIn());
}

TEST_F(Account, IsDeletedOnlyAfterAConfirmationThatMayOutliveItsTab) {
    player.CreateAccount(address, password);
    OpenForm(Keys::deleteAccount);
    player.Tap(Texts::UI::Button::cancel);
    // Cancelling must not send the request for deletion.
    EXPECT_EQ(RequestCount("1097"), 0);

    // The account menu is still open after the cancelled question, so the button can be tapped
    // directly.
    player.Tap(Keys::deleteAccount);
    // The profile tab under the confirmation is built anew.
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    player.Tap(Texts::UI::Button::deleteAccount);
    OpenForm(Keys::signIn);
    // The old credentials are refused now, which shows that the confirmation still worked after
    // its tab had been replaced.
    SignIn(password);
    EXPECT_TRUE(app.Shows("Incorrect email or password."));
}

TEST_F(Account, LoggingOutLeavesNothingOfItsPastOnTheEasels) {
    player.CreateAccount(address, password);
    player.PlayLocalGame({"Ann", "Cid"});
    // Collects the names of the art layers and the texts of all labels on a stand, so an empty
    // list means that neither pictures nor words are left.
    const auto shownOn = [this](std::string_view stand) {
        std::vector<std::string> shown;
        for (const Platform::Node* layer : app.FindAll(std::string(stand) + "/Art")) {
            shown.push_back(layer->name);
        }
        for (const Platform::Label* label : app.All<Platform::Label>(&app.Get(stand))) {
            shown.push_back(label->text);
        }
        return shown;
    };
    for (const char* stand : {"Best Games Stand", "Recent Games Stand"}) {
        // Without this the check after logging out could pass on stands that had never shown a
        // game.
        ASSERT_FALSE(shownOn(stand).empty()) << stand;
    }

    OpenForm(Keys::logOut);
    ASSERT_FALSE(user().isUserLoggedIn());
    EXPECT_EQ(app.TextOf("Games Played"), "0");
    for (const char* stand : {"Best Games Stand", "Recent Games Stand"}) {
        EXPECT_THAT(shownOn(stand), testing::IsEmpty()) << stand;
        // Swatches are neither art nor labels, so they need a check of their own.
        EXPECT_FALSE(app.Find(std::string(stand) + "/Swatches/SwatchView")) << stand;
    }
}

TEST_F(Account, ANameThatIsRefusedEmptyOrCancelledGivesWayToTheOldOne) {
    // Looks like a markup tag on purpose: it has to be kept and shown exactly as typed.
    const std::string name = "<size=99>x";
    player.Tap(Texts::UI::MainMenu::account);
    Rename(name);
    EXPECT_EQ(user().username(), name);

    // The refused name has to disappear from the row again and leave an error, which is still
    // shown after the next two attempts.
    app.server().RefuseNext("1032");
    Rename("Refused");
    EXPECT_TRUE(app.Shows(name));

    Rename("Cancelled", Key::Escape);
    EXPECT_TRUE(app.Shows(name));

    Rename("");
    EXPECT_TRUE(app.Shows(name));
    EXPECT_TRUE(app.Shows("Username is not available"));
    // The first name and the refused one. The cancelled and the empty name were never sent.
    EXPECT_EQ(RequestCount("1032"), 2);

    // Typed without Enter: moving on to another control submits the name as well, and its success
    // clears the old error.
    player.Fill("Username Input", "Ann");
    player.Tap(Texts::UI::MainMenu::account);
    EXPECT_EQ(user().username(), "Ann");
    EXPECT_FALSE(app.Shows("Username is not available"));
}

TEST_F(Account, ANameTypedBetweenTwoSessionsGoesNowhere) {
    player.CreateAccount(address, password);
    player.Tap(Texts::UI::MainMenu::account);
    // Holding the answers keeps the new session from being completed, so the name is typed while
    // the app is between two users.
    app.server().line(0).HoldToClient(true);
    AppDependencies::active().server.auth.StartNewSession(std::nullopt);
    Rename("Nobody");
    EXPECT_EQ(player.TextIn("Username Input"), "Nobody");

    app.server().line(0).HoldToClient(false);
    player.WaitForServer();
    // The name is dropped and not sent later under the new session, whose user did not type it.
    EXPECT_EQ(RequestCount("1032"), 0);
    EXPECT_TRUE(app.Shows("Highscore"));
}

} // namespace
