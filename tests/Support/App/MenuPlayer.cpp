/*
 * Drives the main menu through TestApp: a step taps and then settles, and a step that changes
 * scene first waits for the new scene by name. StoreLocalGame alone bypasses the screen and writes
 * to the app's repository.
 */
#include "Support/App/MenuPlayer.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

void MenuPlayer::Launch() {
    app_.Launch();
    WaitForMenu();
}

void MenuPlayer::Relaunch() {
    app_.Relaunch();
    WaitForMenu();
}

std::vector<std::string> MenuPlayer::ListedOptions() {
    std::vector<std::string> titles;
    for (Node* button : app_.FindAll("ButtonsContainer/Option")) {
        titles.push_back(app_.TextOf(button));
    }
    return titles;
}

void MenuPlayer::OpenTab(MainMenuRootOption option) {
    app_.TapText(Texts::UI::MainMenu::ButtonTitle(option));
    app_.Settle();
}

void MenuPlayer::CloseTab() {
    app_.Tap("Back To Main Menu");
    app_.Settle();
}

void MenuPlayer::Tap(const Texts::TextKey& text) {
    app_.TapText(Texts::Value(text));
    app_.Settle();
}

void MenuPlayer::ChooseLanguage(const std::string& name) {
    OpenTab(MainMenuRootOption::Options);
    app_.Tap("Language/Selected value/Button");
    app_.Settle();
    // Looks the option up afresh on each call. Being found is not enough: an entry scrolled out of
    // the list may exist and still not take a tap.
    const auto isInReach = [this, &name] {
        Node* option = app_.FindText(name);
        return option && app_.CanTap(option);
    };
    // Turns the wheel two notches at a time and settles before looking again. After 20 turns the
    // loop gives up, and the tap below is made regardless.
    for (int turns = 0; turns < 20 && !isInReach(); ++turns) {
        app_.TurnWheelAt(TestApp::CenterOf(app_.Get("Language/Dropdown picker")), -2);
        app_.Settle();
    }
    app_.TapText(name);
    app_.Settle();
    CloseTab();
}

void MenuPlayer::StoreLocalGame(const std::vector<std::string>& playerNames) {
    std::vector<PlayerProfile> seats;
    for (const std::string& name : playerNames) {
        seats.emplace_back(PlayerType::Human, name);
    }
    // Uses the services active at the moment of the call, so these must exist already. The empty
    // braces pass no scoring card picks.
    AppDependencies& services = AppDependencies::active();
    services.gameRepositoryController.AddNewLocalGame(
        services.gameFactory.CreateNewLocalGameData(seats, {}, /*isTutorial=*/false));
}

void MenuPlayer::Resume() {
    OpenTab(MainMenuRootOption::Resume);
    app_.Tap("Resume Game");
    WaitForGame();
}

void MenuPlayer::WaitForGame() {
    app_.WaitForScene("game");
    app_.Settle();
}

void MenuPlayer::WaitForMenu() {
    app_.WaitForScene("mainMenu");
    app_.Settle();
}

void MenuPlayer::LeaveGame() {
    app_.Tap(GameScreens::hudScreen()->mainMenuButton);
    // The in-game menu has to come to rest before its main menu button can be found by text.
    app_.Settle();
    app_.TapText(Texts::Value(Texts::UI::Button::mainMenu));
    WaitForMenu();
}
