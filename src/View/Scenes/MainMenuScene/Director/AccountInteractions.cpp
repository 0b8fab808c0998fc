/*
 * Opens and closes the account forms, the profile lists and the preview of a game. An Enter method
 * builds a screen with its presenter and pushes it together with a callback that calls the same
 * method again, which is how the screen comes back when the menu is laid out anew. An Exit method
 * looks the screen up by its type in the flow window, so it needs no pointer from the Enter call
 * and does nothing when no such screen is there.
 */
#include "Controllers/AppDependencies.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringPresenter.h"
#include "View/Scenes/MainMenuScene/Account/ChangePasswordPopup.h"
#include "View/Scenes/MainMenuScene/Account/CreateAccountPopup.h"
#include "View/Scenes/MainMenuScene/Account/ForgotPasswordPopup.h"
#include "View/Scenes/MainMenuScene/Account/SignInPopup.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Profile/Achievements/AchievementsPresenter.h"
#include "View/Scenes/MainMenuScene/Profile/Achievements/AchievementsScreen.h"
#include "View/Scenes/MainMenuScene/Profile/History/GamesPreviewPresenter.h"
#include "View/Scenes/MainMenuScene/Profile/History/GamesPreviewScreen.h"

void MainMenuSceneDirector::EnterCreateAccountInteraction() {
    Push(Build<CreateAccountScreen, CreateAccountPresenter>(app_.server.auth),
         [this] { EnterCreateAccountInteraction(); });
}

void MainMenuSceneDirector::ExitCreateAccountInteraction() {
    Close<CreateAccountScreen>();
}

void MainMenuSceneDirector::EnterSignInInteraction() {
    Push(Build<SignInScreen, SignInPresenter>(app_.server.auth), [this] { EnterSignInInteraction(); });
}

void MainMenuSceneDirector::ExitSignInInteraction() {
    Close<SignInScreen>();
}

void MainMenuSceneDirector::EnterForgotPasswordInteraction() {
    Push(Build<ForgotPasswordScreen, ForgotPasswordPresenter>(app_.server.auth),
         [this] { EnterForgotPasswordInteraction(); });
}

void MainMenuSceneDirector::ExitResetPasswordInteraction() {
    Close<ForgotPasswordScreen>();
}

void MainMenuSceneDirector::EnterChangePasswordInteraction() {
    Push(Build<ChangePasswordScreen, ChangePasswordPresenter>(app_.server.auth),
         [this] { EnterChangePasswordInteraction(); });
}

void MainMenuSceneDirector::ExitChangePasswordInteraction() {
    Close<ChangePasswordScreen>();
}

// The type is copied into the callback, so a list built again shows the same kind of games as the
// one it replaces.
void MainMenuSceneDirector::EnterGamesPreviewInteraction(GamesPreviewType type) {
    Push(Build<GamesPreviewScreen, GamesPreviewPresenter>(app_, type),
         [this, type] { EnterGamesPreviewInteraction(type); });
}

void MainMenuSceneDirector::EnterAchievementsInteraction() {
    Push(Build<AchievementsScreen, AchievementsPresenter>(app_.server.userStateController),
         [this] { EnterAchievementsInteraction(); });
}

void MainMenuSceneDirector::ExitGamesPreviewInteraction() {
    // Looked up as a ProfileListScreen and not as a GamesPreviewScreen, so that one method serves
    // both lists.
    Close<ProfileListScreen>();
}

void MainMenuSceneDirector::EnterGamePreviewInteraction(const GamePreviewData& data) {
    // Put together by hand, because Build would pass the director as the presenter's first
    // argument, and this presenter takes none.
    auto* screen = UIScreen::Create<FinalScoringScreen>(flowWindow);
    auto* presenter = screen->CreatePresenter<FinalScoringPresenter>(
        nullptr, data.dependencies, data.playerUIInfoCalculator, PaintingDataCalculator(data.dependencies));
    presenter->BindToScreen(screen);
    presenter->SetUpAsGamePreviewScreen();
    // The subscription is tied to the screen, so the way back to the menu lasts no longer than the
    // preview itself.
    presenter->goToMainMenuInteraction().Subscribe(screen, [this] { ExitGamePreviewInteraction(); });
    // The callback holds its own copy of the data, since the caller's reference need not last
    // until the next layout.
    Push(screen, [this, data] { EnterGamePreviewInteraction(data); });
}

void MainMenuSceneDirector::ExitGamePreviewInteraction() {
    Close<FinalScoringScreen>();
}
