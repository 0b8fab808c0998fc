#pragma once

#include "KorvelUtilities/UIKit/UINavigation/ScreensToOpenAgain.h"

#include "View/Scenes/Components/Notification/GameNotification.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupButtonType.h"
#include "View/Scenes/MainMenuScene/GameStarter.h"
#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/Play/SetUpChoices.h"
#include "View/Scenes/MainMenuScene/Root/MainMenuRootOption.h"

class ConfirmPopup;
class GameDependencies;
class MainMenuPaintingCreatorScreen;
class OptionsMainMenuTabView;
struct GamePreviewData;
struct SandboxVisit;
enum class GamesPreviewType;

/// Owns the main menu's windows. Presenters never open or close a screen themselves: they call an interaction here.
/// Each group of interactions has a source file of its own. An Exit interaction closes its screen once, however often
/// it is called, and ends that screen's subscriptions.
class MainMenuSceneDirector : public Referable {
public:
    using Action = std::function<void()>;

    static inline Ref<MainMenuSceneDirector> active;

    MainMenuSceneDirector(UIVarnel& uiVarnel, AppDependencies& app);

    void DisplayInitialScreen();

    /// Scene navigation opens the first game that this emits.
    Observable<std::shared_ptr<Game>> enterGameTapped() const { return enterGameTapped_; }
    void StartGameInteraction(const std::shared_ptr<Game>& game) { enterGameTapped_.OnNext(game); }

    /// A game of one player, never saved, whose painting in progress is the sandbox painting of the settings.
    std::shared_ptr<GameDependencies> CreateMockGameDependencies() const;

    // The tabs

    void RootOptionSelectedInteraction(MainMenuRootOption option);
    Sequence TransitionToTab(MainMenuRootOption tab);
    Sequence MoveBackFromTabsInteraction();

    /// Both rebuild the menu in the next frame, and return to the Options tab with the picker as it was. The screen's
    /// size and full-screen state are stored, for the next start.
    void ChangeLanguage(const LanguageData& newLanguage, bool shouldOpenLanguagePicker, Vec2 contentOffset);
    void ChangeScreenResolution(PixelSize newResolution, bool isFullScreen, bool shouldOpenResolutionPicker,
                                Vec2 contentOffset);

    /// Builds the menu again for the screen's new size, with the same tab open and what lay over it, and answers
    /// whether it could: not while something lies over it that cannot be built again, nor while a game is being
    /// joined or created.
    bool LayOutAgain();

    /// Stands for the screen that the director pushed, and for each that takes its place in a new layout.
    ScreensToOpenAgain::Lasting LastingOf(UIScreen* screen) { return opened_.LastingOf(screen); }
    /// Owns what must outlive the menu's screens, such as the answer to a request that one of them sent, which goes
    /// to the screen's `LastingOf`.
    DisposeBag& lifetime() { return lifetime_; }

    // Confirmations

    void StartLocalGameWithConfirmationInteraction(Action onGameStartedFromPopup);
    void EnterDeleteAccountConfirmationInteraction(Action onConfirmDelete);
    void EnterMaxNumberOfActiveGamesInteraction();
    void QuitAppWithConfirmationInteraction();

    /// A popup that only informs.
    void ShowAlert(std::string title, std::string description);

    // The sandbox and the Scoring Card picker

    void EnterPaintingCreatorInteraction();
    void ExitPaintingCreatorInteraction();
    void PaintingCreatorActionPerformed();
    void PushSelectScoringCardScreenInteraction(const std::optional<ScoringCardId>& current,
                                                std::function<void(const std::optional<ScoringCardId>&)> onPicked);
    void ExitSelectScoringCardInteraction();
    void ChooseSandboxScoringCardInteraction(const std::optional<ScoringCardId>& current, PointsBadgeType badgeType);

    // The account and the profile

    void EnterCreateAccountInteraction();
    void ExitCreateAccountInteraction();
    void EnterSignInInteraction();
    void ExitSignInInteraction();
    void EnterForgotPasswordInteraction();
    void ExitResetPasswordInteraction();
    void EnterChangePasswordInteraction();
    void ExitChangePasswordInteraction();
    void EnterGamesPreviewInteraction(GamesPreviewType type);
    void EnterAchievementsInteraction();
    /// Closes the achievements too.
    void ExitGamesPreviewInteraction();
    void EnterGamePreviewInteraction(const GamePreviewData& data);
    void ExitGamePreviewInteraction();

    // Online games

    void EnterCreateOnlineGameInteraction();
    void ExitCreateOnlineGameInteraction();
    void EnterJoinPrivateGameInteraction();
    void ExitJoinPrivateGameInteraction();
    void OnlineGameCreatedInteraction(const std::string& gameId);
    void JoinPrivateGameInteraction(const std::string& gameId);
    void EnterGameWaitingRoomInteraction(const std::string& gameId);
    /// Enters the game if it is known and ready.
    void OpenOnlineGame(const std::string& gameId);
    /// In place of the banner that is up, if any. Its button opens the game; it closes by itself at `endsAt`, on the
    /// engine's clock, unless that is given.
    void ShowBanner(GameNotification notification, const std::string& gameId,
                    std::optional<double> endsAt = std::nullopt);

    // The set-ups and the waiting rooms

    /// The Scoring Card picker of a set-up or a waiting room. Its answer goes to the tab that asked, which a new layout
    /// replaces: `openAgain` asks again from the tab shown by then.
    void ChooseScoringCardInteraction(const std::optional<ScoringCardId>& current,
                                      std::function<void(const std::optional<ScoringCardId>&)> onPicked,
                                      Action openAgain);

    GameStarter gameStarter;
    /// What each set-up of the Play tab offers, kept over a rebuild of the screens.
    SetUpsOfMenu setUps;

    // Back to front. A rebuild replaces them.

    /// The root menu, and the screens and forms that open above it.
    Ref<UIWindow> flowWindow;
    /// Confirmations and alerts.
    Ref<UIWindow> popupWindow;
    Ref<UIWindow> notificationWindow;

private:
    /// Builds a screen of the flow window with its presenter, which takes the director and then `arguments`.
    template <class Screen, class Presenter, class... Arguments>
    Screen* Build(Arguments&&... arguments) {
        auto* screen = UIScreen::Create<Screen>(flowWindow);
        screen->template CreatePresenter<Presenter>(*this, std::forward<Arguments>(arguments)...)->BindToScreen(screen);
        return screen;
    }

    /// Pushes the screen, and keeps how it is built again when the menu is laid out anew; an empty `openAgain` keeps
    /// the menu as it is until the screen has gone.
    void Push(UIScreen* screen, Action openAgain);
    /// The first answer closes the popup. A tap outside and the back key count as `harmlessAnswer`; any other
    /// confirms.
    void Ask(ConfirmPopup* popup, ConfirmActionPopupButtonType harmlessAnswer, Action onConfirm, Action openAgain);

    template <class Screen>
    void Close() {
        if (auto* screen = MainMenuScreens::LastScreen<Screen>(*flowWindow)) {
            screen->Close();
        }
    }

    void CreateWindows();
    /// The windows whose screens a new layout carries over.
    std::vector<UIWindow*> windowsOverRoot() const;
    /// Builds the menu anew, with that tab open, and then calls `restore`.
    void RebuildNow(std::optional<MainMenuRootOption> tab, const std::function<void()>& restore);
    /// Builds it anew in the next frame, with the Options tab open; input waits until then.
    void RebuildOptions(std::function<void(OptionsMainMenuTabView&)> restoreOptions);

    /// Catches up with the games that came or went while the options were out of sight.
    void UpdateResumeButtonLater();

    void OpenPaintingCreatorAgain(const std::shared_ptr<SandboxVisit>& visit);
    MainMenuPaintingCreatorScreen* BuildPaintingCreator(const std::shared_ptr<SandboxVisit>& visit);
    void PushPaintingCreator(MainMenuPaintingCreatorScreen* screen, const std::shared_ptr<SandboxVisit>& visit,
                             bool animated);

    UIVarnel& uiVarnel_;
    AppDependencies& app_;
    ScreensToOpenAgain opened_;
    Subject<std::shared_ptr<Game>> enterGameTapped_;
    DisposeBag lifetime_;
};
