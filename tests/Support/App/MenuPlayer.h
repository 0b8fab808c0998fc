#pragma once

#include "Support/App/TestApp.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Root/MainMenuRootOption.h"

/// Finds its way through the main menu by taps, in whatever language the app speaks. Each step returns when the screen
/// has come to rest.
class MenuPlayer {
public:
    explicit MenuPlayer(TestApp& app) : app_(app) {}

    /// Starts the app and sits through the intro.
    void Launch();
    void Relaunch();

    /// The titles of the root menu's buttons, top to bottom.
    std::vector<std::string> ListedOptions();

    void OpenTab(MainMenuRootOption option);
    void CloseTab();

    /// Taps the frontmost button that shows this text.
    void Tap(const Texts::TextKey& text);

    /// From the root menu, through the Options tab's list, which shows each language by its English name. Ends on the
    /// root menu.
    void ChooseLanguage(const std::string& name);

    /// Leaves a game between these people behind, as an earlier day might have. Takes no taps, and no time.
    void StoreLocalGame(const std::vector<std::string>& playerNames);

    /// From the root menu into the first game of the Resume tab.
    void Resume();

    /// After a tap that starts a game, or that leaves one.
    void WaitForGame();
    void WaitForMenu();

    /// From the board, through the in-game menu.
    void LeaveGame();

private:
    TestApp& app_;
};
