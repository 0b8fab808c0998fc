/*
 * Draws the Profile tab from the user's state and redraws the parts that a change touches, while
 * taps go to the director or to the server. BindToView draws once and then subscribes to
 * everything through the view's disposables, which ties the handlers to the view's life. Display
 * is the full redraw and also returns to the statistics; the narrower updates leave the open
 * sub-tab alone. Both account cards share one way of handling the username field.
 */
#include "View/Scenes/MainMenuScene/Profile/ProfileMainMenuTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Account/AccountContentView.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Profile/History/GameHistory.h"
#include "View/Scenes/MainMenuScene/Profile/ProfileMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Profile/Stats/StatsContentView.h"
#include "View/UIUtils/Objects.h"

ProfileMainMenuTabPresenter::ProfileMainMenuTabPresenter(MainMenuSceneDirector& director, AppDependencies& app)
    : director_(director), app_(app), user_(app.server.userStateController) {}

// Meant to run once for each view, since a second call would subscribe every handler again. The
// view is stored first because all that follows reads it.
void ProfileMainMenuTabPresenter::BindToView(ProfileMainMenuTabView* view) {
    view_ = view;
    Display();
    HandleStatsViewInput();
    HandleSignedOutViewInput();
    HandleSignedInViewInput();

    user_.userInitialized().Subscribe(view->disposables, [this] { Display(); });
    // Only the notice changes: a user on show stays, with the sub-tab that is open.
    app_.server.auth.serverBusyChanged()
        .Where([this] { return !user_.isUserInitialized(); })
        .Subscribe(view->disposables, [this] { Display(); });
    // Refreshes the numbers without a full Display, so a user who is on the account sub-tab isn't
    // thrown back to the statistics.
    user_.userProgressUpdated().MergeWith(user_.unlockedAchievementsUpdated()).Subscribe(view->disposables, [this] {
        UpdateOverallStats();
    });
    app_.gamesCache.gamesSyncedWithServer().Subscribe(view->disposables, [this] { UpdateBestAndRecentGame(); });
}

// The view is told in either case, so that it can show its notice. The details are read only once
// there is a user to read them from.
void ProfileMainMenuTabPresenter::Display() {
    view_->SetUp(user_.isUserInitialized(), app_.server.auth.isServerBusy());
    if (user_.isUserInitialized()) {
        UpdateAccount();
        UpdateOverallStats();
        UpdateBestAndRecentGame();
    }
}

void ProfileMainMenuTabPresenter::UpdateAccount() {
    // A user can be initialized without being logged in. Such a user has a display name to show,
    // but the email is left out.
    if (user_.isUserLoggedIn()) {
        view_->accountContentView->SetUpAsSignedIn(user_.displayName(), user_.email());
    } else {
        view_->accountContentView->SetUpAsSignedOut(user_.displayName());
    }
}

void ProfileMainMenuTabPresenter::UpdateOverallStats() {
    // Abandoned games count as played: 10 finished and 2 abandoned show as 12. They lower the
    // share of wins that a reader would work out from the two numbers.
    const APIPlayerProgressData progress = app_.progressCollector.CombinedUserProgress();
    view_->statsContentView->SetUp({
        .highestScore = static_cast<int>(progress.bestResult),
        .totalGamesPlayed = progress.numberOfFinishedGames + progress.numberOfAbandonedGames,
        .gamesWon = progress.numberOfGamesWon,
        .achievementsUnlocked = static_cast<int>(user_.unlockedAchievements().size()),
    });
}

void ProfileMainMenuTabPresenter::UpdateBestAndRecentGame() {
    // The same type goes to both calls, because FeaturedPainting relies on the order in which List
    // has sorted the games.
    const auto paintingFor = [this](GamesPreviewType type) {
        return GameHistory::FeaturedPainting(GameHistory::List(app_, type), type);
    };
    view_->statsContentView->UpdateBestAndRecentGame(paintingFor(GamesPreviewType::BestGames),
                                                     paintingFor(GamesPreviewType::RecentGames));
}

void ProfileMainMenuTabPresenter::HandleStatsViewInput() {
    const StatsContentView& stats = *view_->statsContentView;
    OnTapped(stats.bestGamesButton, [this] { director_.EnterGamesPreviewInteraction(GamesPreviewType::BestGames); });
    OnTapped(stats.recentGamesButton,
             [this] { director_.EnterGamesPreviewInteraction(GamesPreviewType::RecentGames); });
    OnTapped(stats.achievementsButton, [this] { director_.EnterAchievementsInteraction(); });
}

void ProfileMainMenuTabPresenter::HandleSignedOutViewInput() {
    SignedOutView* card = view_->accountContentView->signedOutView;
    OnTapped(card->createAccountButton, [this] { director_.EnterCreateAccountInteraction(); });
    OnTapped(card->signInButton, [this] { director_.EnterSignInInteraction(); });
    // An empty name brings up the message, and the next name that isn't empty clears it. The
    // change itself is handled by the subscriptions made inside HandleUsernameInput.
    HandleUsernameInput(card->usernameInput()).Subscribe(view_->disposables, [card](const std::string& name) {
        card->UpdateErrorMessageText(name.empty() ? Texts::Value(Texts::UI::Profile::usernameIsNotAvailable) : "");
    });
}

void ProfileMainMenuTabPresenter::HandleSignedInViewInput() {
    const SignedInView* card = view_->accountContentView->signedInView;
    OnTapped(card->logOutButton, [this] { app_.server.auth.LogOut().Subscribe(view_->disposables); });
    OnTapped(card->changePasswordButton, [this] { director_.EnterChangePasswordInteraction(); });
    // Captures the auth controller by itself and not this, so the confirmation can still be
    // answered after the presenter is gone.
    OnTapped(card->deleteAccountButton, [this] {
        // The request goes on without its subscriber, and this tab may be built anew under the confirmation.
        director_.EnterDeleteAccountConfirmationInteraction(
            [&auth = app_.server.auth] { auth.DeleteAccount().Subscribe(Objects::activeSceneDisposeBag()); });
    });
    // The answered names are dropped, as this card shows no message for them.
    HandleUsernameInput(card->usernameInput());
}

void ProfileMainMenuTabPresenter::OnTapped(const MainMenuButton* button, std::function<void()> action) {
    button->tapped().Subscribe(view_->disposables, std::move(action));
}

Observable<std::string> ProfileMainMenuTabPresenter::HandleUsernameInput(TextInput& input) {
    using Submission = TextInput::Submission;
    // Checked at each event and not when binding, so the fields can be wired before the user
    // arrives and ignore input until then.
    const auto hasUser = [this] { return user_.isUserInitialized(); };
    const auto submissions = input.submitted().Where(hasUser);

    submissions.Where([](const Submission& edit) { return edit.wasCancelled; })
        .Subscribe(view_->disposables, [this, &input] { RestoreUsername(input); });

    // A name is settled by a submission or by leaving the field. A cancelled submission isn't
    // among them: it only puts the current name back.
    auto names = submissions.Where([](const Submission& edit) { return !edit.wasCancelled; })
                     .Select([](const Submission& edit) { return edit.text; })
                     .MergeWith(input.deselected().Where(hasUser));
    names.Subscribe(view_->disposables, [this, &input](const std::string& name) { ChangeUsername(input, name); });
    return names;
}

// An empty name is never sent to the server; the field just returns to the current one. After a
// success there is nothing to do, since the field already shows the name. If "Red" is refused
// while the field still reads "Red", the old name comes back, but if it reads "Blue" by then, it
// stays.
void ProfileMainMenuTabPresenter::ChangeUsername(TextInput& input, const std::string& name) {
    if (name.empty()) {
        RestoreUsername(input);
        return;
    }
    app_.server.userInfoUpdater.ChangeUsername(name).Subscribe(
        view_->disposables, [this, &input, name](RequestResultType result) {
            // A late refusal leaves alone what has been typed since.
            if (result != RequestResultType::Success && user_.isUserInitialized() && input.text() == name) {
                RestoreUsername(input);
            }
        });
}

void ProfileMainMenuTabPresenter::RestoreUsername(TextInput& input) const {
    input.SetText(user_.displayName());
}
