/*
 * Photographs the profile tab without a server, with a history of games, and through the account
 * popups. The history is played before the tab is opened: an online game against a headless
 * opponent, a local game and an achievement. The account tour starts signed out and creates its
 * account only near the end, because the pictures before it need a signed-out user.
 */
#include "Support/App/ProfilePlayer.h"
#include "Support/App/Tour.h"
#include "Support/HeadlessClient.h"

namespace Keys = Texts::UI::Profile;

TEST_P(Tour, ProfileWithoutServer) {
    MenuPlayer menu(app);
    menu.Launch();
    menu.OpenTab(MainMenuRootOption::Profile);
    Shoot("profile-offline");
}

TEST_P(Tour, ProfileHistory) {
    MenuPlayer menu(app);
    ProfilePlayer player(app);
    app.GoOnline();
    menu.Launch();
    HeadlessClient opponent(app, app.server().line(1));
    opponent.ChangeUsername("Beatrice");
    player.PlayOnlineGame(opponent);
    player.PlayLocalGame({"Ann", "Bea", "Cid", "Dorothea", "Emil"});
    player.EarnColorMaster();

    menu.OpenTab(MainMenuRootOption::Profile);
    Shoot("profile-stats");
    player.Tap(Keys::achievements);
    Shoot("profile-achievements");
    player.Tap("Back");
    player.Tap(Keys::recentGames);
    Shoot("profile-recent-games");
    player.Tap("Open Game");
    Shoot("profile-past-game");
}

TEST_P(Tour, ProfileAccount) {
    MenuPlayer menu(app);
    ProfilePlayer player(app);
    app.GoOnline();
    menu.Launch();
    menu.OpenTab(MainMenuRootOption::Profile);
    player.Tap(Texts::UI::MainMenu::account);
    player.Fill("Username Input", "");
    // Confirms the empty user name, so the picture shows how the form answers it.
    app.PressKey(Platform::Key::Enter);
    Shoot("account-signed-out");

    player.Tap(Keys::signIn);
    player.Fill("Email Input", "ann@example.com");
    player.Fill("Password Input", "Sienna 42");
    // No account has been created yet at this point, so the popup stays open and can lead on to
    // the forgotten password.
    player.Tap("Sign In Button");
    Shoot("account-sign-in");
    player.Tap("Forgot Password");
    player.Tap("Reset Password Button");
    Shoot("account-forgot-password");
    // Two popups lie over each other here: the password reset closes first, then the sign-in.
    player.Tap("Close");
    player.Tap("Close");

    player.Tap(Keys::createAccount);
    player.Tap("Create Account Button");
    Shoot("account-create");
    player.Tap("Close");

    player.CreateAccount("ann@example.com", "Sienna 42");
    player.Tap(Texts::UI::MainMenu::account);
    Shoot("account-signed-in");
    player.Tap(Keys::changePassword);
    player.Tap("Change Password Button");
    Shoot("account-change-password");
}
