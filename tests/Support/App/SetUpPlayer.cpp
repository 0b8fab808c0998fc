/*
 * Goes through the menu to a game's set-up, edits it and starts the game. The Open methods begin
 * at the root menu and return references or pointers to views that the app owns. TypeName and
 * PickScoringCard then act on such a view or on the open picker, and Start leads to the board,
 * where NamesOnTheBoard reads the chips.
 */
#include "Support/App/SetUpPlayer.h"

#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/Play/GameSetUpView.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/ScoringCardsCollectionViewCell.h"

GameSetUpView& SetUpPlayer::shownSetUp() {
    // Throws when no set-up is there, so a wrong screen fails here.
    return *app_.All<GameSetUpView>().at(0);
}

GameSetUpView& SetUpPlayer::OpenLocalSetUp() {
    MenuPlayer menu(app_);
    menu.OpenTab(MainMenuRootOption::Play);
    menu.Tap(Texts::UI::MainMenu::local);
    return shownSetUp();
}

SoloGameTabView& SetUpPlayer::OpenSoloSetUp() {
    MenuPlayer(app_).OpenTab(MainMenuRootOption::Play);
    shownSetUp().SetActive(false);
    auto& playTab = MainMenuScreens::rootScreen()->Tab<PlayMainMenuTabView>(MainMenuRootOption::Play);
    return dynamic_cast<SoloGameTabView&>(*playTab.CreateContentView(GameType::Solo));
}

std::vector<const PlayerNameView*> SetUpPlayer::OpenSeats(GameType kind) {
    if (kind == GameType::Solo) {
        return {OpenSoloSetUp().playerNameView};
    }
    MenuPlayer menu(app_);
    menu.OpenTab(MainMenuRootOption::Play);
    menu.Tap(kind == GameType::Local ? Texts::UI::MainMenu::local : Texts::UI::MainMenu::tutorial);
    const GameSetUpView& shown = shownSetUp();
    // Only the first numberOfPlayers() rows belong to seats in play: with two players, rows 0 and
    // 1 are returned.
    return {shown.playerRowViews.begin(), shown.playerRowViews.begin() + shown.numberOfPlayers()};
}

void SetUpPlayer::Start() {
    app_.Tap("Start");
    app_.Settle();
    // Looked up through Texts, so the question is recognised in whichever language the app runs.
    if (const std::string abandon = Texts::Value(Texts::UI::Button::abandon); app_.Shows(abandon)) {
        app_.TapText(abandon);
    }
    MenuPlayer(app_).WaitForGame();
}

std::vector<std::string> SetUpPlayer::NamesOnTheBoard() {
    std::vector<std::string> names;
    for (Node* chip : app_.FindAll("PlayerName")) {
        names.push_back(app_.TextOf(chip));
    }
    return names;
}

void SetUpPlayer::Tap(AnyNode node) {
    app_.Tap(node);
    app_.RunFor(0.15);
    app_.Settle();
}

void SetUpPlayer::TypeName(const PlayerNameView& nameView, const std::string& name) {
    Tap(nameView.editIcon);
    app_.PressKey(Key::Backspace);
    app_.Type(name);
}

void SetUpPlayer::PickScoringCard(const std::optional<ScoringCardId>& cardId) {
    const auto cells = app_.All<ScoringCardsCollectionViewCell>();
    // Compares whole optionals, so an empty cardId finds the cell whose card view has no id.
    const auto cell = std::ranges::find(cells, cardId, [](const auto* each) { return each->cardView->cardId(); });
    if (cell == cells.end()) {
        throw std::runtime_error("No picker offers that card:\n" + app_.DescribeScreen());
    }

    const BasicButton* button = (*cell)->overlayButton;
    // Turns the wheel three notches down at a time, 60 at most. If the card is still out of reach
    // then, the Tap below throws.
    for (int turns = 0; turns < 20 && !app_.CanTap(button); ++turns) {
        app_.TurnWheelAt(TestApp::CenterOf(app_.Get("SelectScoringCardView")), -3);
        app_.Settle();
    }
    Tap(button);
}
