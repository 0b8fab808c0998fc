/*
 * Builds a card once, with a row for every possible player, and then refills it for whichever game
 * it has to show. Both public set-up methods go through SetUp, which stores the game's identity,
 * resets the turn state, hides spare rows and recomputes the height. After that, UpdateGame
 * changes only the turn, the clock and the finished banner, and UpdateUsernames only the names.
 */
#include "View/Scenes/MainMenuScene/Resume/ResumeGameCellView.h"

#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/MainMenu.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/TimeLeftView.h"
#include "View/Scenes/MainMenuScene/Resume/PlayerMainMenuView.h"

#include <cmath>

namespace Pictures = BundleAssets::Image;
namespace Styles = ThemeTextAttributes::MainMenu::ResumeGameTab;

namespace {

constexpr float textHeight = 24;
// Room for everything but the rows. Two rows of 35 stacked without a gap make a card of 70 + 148 =
// 218.
constexpr float heightWithoutPlayers = 148;

std::string ProgressText(const GameUIData& game) {
    // A double, so that the division below keeps its fraction: 1 painting of 8 is 12.5 and shows
    // as 13%, since lround rounds halves away from zero. The game needs at least one player,
    // because this total is the divisor.
    const auto paintingsInGame = static_cast<double>(game.players.size()) * GameConstants::numberOfPaintingsPerPlayer;
    return fmt::format("{}%", std::lround(game.finishedPaintings / paintingsInGame * 100));
}

} // namespace

std::string Texts::UI::MainMenu::TextForGameType(KorvelUtilities::BGEngine::GameType gameType) {
    using enum KorvelUtilities::BGEngine::GameType;
    // Without this check the conditional below would label any other kind of game as online.
    if (gameType != Local && gameType != Online) {
        throw KorvelUtilities::Base::CaseShouldNotOccurException();
    }
    return Value(gameType == Local ? localGame : onlineGame);
}

void ResumeGameCellView::Initialize() {
    UIView::Initialize();
    auto* background = UIObject::CreateImage(this, "Background", Pictures::MainMenu::resumeGameCellBackground);
    AnchorToStretchInParent(background);

    // Everything lies on the button, so that a tap anywhere on the card reaches it.
    button_ = background->node().AddComponent<BasicButton>();
    CreateTitle(background);
    playersContainer_ = UIObject::Create(background, "Players", PlayerMainMenuView::defaultSize);
    // The loop variable is a reference to the pointer, so the new row is stored in the array
    // itself. Rows are never added later; SetUp only shows or hides them.
    for (PlayerMainMenuView*& row : playerViews_) {
        row = UIObject::Create<PlayerMainMenuView>(playersContainer_, "Player", PlayerMainMenuView::defaultSize);
    }
    CreateProgress(background);
    CreateOnlineStatus(background);
    // Has to come after CreateTitle, which makes the two images that this call changes.
    SetSelected(false);
}

void ResumeGameCellView::CreateTitle(AnyNode parent) {
    titleBackgroundImage_ =
        UIObject::CreateImage(parent, "Title Background", Pictures::MainMenu::resumeGameCellTitleBackground, {260, 50});
    AnchorTo(titleBackgroundImage_, ReferencePoint::Top, {0, 25});

    selectedGameIndicatorImage_ =
        UIObject::CreateImage(titleBackgroundImage_, "Selected", Pictures::MainMenu::selectedGameIndicator, {29, 29});
    SetOffset(selectedGameIndicatorImage_, ReferencePoint::Bottom, ReferencePoint::Top, titleBackgroundImage_, {0, 12});

    gameTypeText_ = UIObject::CreateLabel(titleBackgroundImage_, "Game Type", Styles::gameTypeTitle,
                                          ThemeColor::MainMenu::gameTypeTitleColor);
    AnchorToStretchInParent(gameTypeText_, UIEdgeInsets(20, 0));
    FitOnOneLine(gameTypeText_, 16);
}

void ResumeGameCellView::CreateProgress(AnyNode parent) {
    auto* caption = UIObject::CreateLabel(parent, "Progress Caption", Styles::gameProgressText, ThemeColor::burgundy,
                                          TextAlignment::Center, Texts::Value(Texts::UI::MainMenu::gameProgress));
    caption->fontStyle = FontStyles::UpperCase;
    SetSize(caption, defaultWidth - 20, textHeight);
    FitOnOneLine(caption, 12);
    AnchorTo(caption, ReferencePoint::Bottom, {0, 69});

    gameProgressPercentageText_ =
        UIObject::CreateLabel(parent, "Progress", Styles::gameProgressPercentage, ThemeColor::burgundy);
    // Same size as the caption and one text height lower, at 69 - 24 = 45, so the percentage sits
    // right below it.
    MatchSize(gameProgressPercentageText_, caption);
    AnchorTo(gameProgressPercentageText_, ReferencePoint::Bottom, {0, 69 - textHeight});
}

void ResumeGameCellView::CreateOnlineStatus(AnyNode parent) {
    timeLeftView_ = UIObject::Create<TimeLeftView>(parent, "Time Left", {105, 50});
    timeLeftView_->SetUp(TimeLeftView::Style::MainMenu);
    AnchorTo(timeLeftView_, ReferencePoint::Bottom, {0, -25});

    // Shares the bottom edge with the clock. UpdateGame switches the two separately: the clock
    // needs a player on turn, this banner an ended game.
    gameFinishedBackgroundImage_ =
        UIObject::CreateImage(parent, "Finished", Pictures::Gameplay::gameFinishedBackground, {160, 28});
    AnchorTo(gameFinishedBackgroundImage_, ReferencePoint::Bottom, {0, -10});
    auto* finished =
        UIObject::CreateLabel(gameFinishedBackgroundImage_, "Text", Styles::gameEndedText, ThemeColor::burgundy,
                              TextAlignment::Center, Texts::Value(Texts::UI::MainMenu::finished));
    finished->fontStyle = FontStyles::UpperCase;
    AnchorToStretchInParent(finished, UIEdgeInsets(10, 0));
    FitOnOneLine(finished, 11);
}

// The order matters: SetUp clears the mark on every row, so the player on turn must be marked
// afterwards.
void ResumeGameCellView::SetUpLocalGame(const LocalGameUIData& game) {
    SetUp(game, GameType::Local, std::nullopt);
    EnableBackgroundForPlayerOnTurn(game.playerOnTurn);
}

// The card starts with no one on turn and no clock; these arrive with the first UpdateGame.
void ResumeGameCellView::SetUpOnlineGame(const OnlineGameUIData& game) {
    SetUp(game, GameType::Online, game.thisUserId);
}

void ResumeGameCellView::SetUp(const GameUIData& game, GameType gameType, const std::optional<PlayerId>& thisUserId) {
    gameId_ = game.gameId;
    gameType_ = gameType;
    gameTypeText_->text = Texts::UI::MainMenu::TextForGameType(gameType);
    gameProgressPercentageText_->text = ProgressText(game);
    // An empty turn removes what an earlier game may have left on a reused card: the row marks,
    // the clock and the finished banner. For a local game the clock and banner then stay hidden.
    UpdateGame({});

    std::vector<PlayerMainMenuView*> rows;
    for (PlayerMainMenuView* row : playerViews_) {
        // The size of `rows` doubles as the index of the next player. With two players the first
        // two rows pass the test and are filled; for the rest, 2 < 2 fails and they are hidden.
        row->SetActive(rows.size() < game.players.size());
        if (row->isActive()) {
            const PlayerUIInfo& player = game.players[rows.size()];
            // A local game passes no user id, and an empty optional equals no player's id, so none
            // of its rows gets the user's colour.
            row->SetUp(player.name, static_cast<int>(rows.size()), player.playerId == thisUserId);
            rows.push_back(row);
        }
    }
    // Hidden rows are left out and so take up no height. The stacking sets the container's height,
    // which the card's own size on the next line depends on.
    UILayout::StackToExpandVertically(rows, playersContainer_, 0);
    SetSize(this, defaultWidth, playersContainer_->height() + heightWithoutPlayers);
    SetOffset(playersContainer_, ReferencePoint::Top, ReferencePoint::Bottom, titleBackgroundImage_);
}

void ResumeGameCellView::UpdateGame(const OnlineTurnUIData& turn) {
    EnableBackgroundForPlayerOnTurn(turn.playerOnTurn);
    timeLeftView_->SetActive(turn.playerOnTurn.has_value());
    timeLeftView_->UpdateTimeForCurrentPlayer(turn.secondsLeft, turn.reserveSecondsLeft);
    gameFinishedBackgroundImage_->SetActive(turn.hasGameEnded);
}

void ResumeGameCellView::EnableBackgroundForPlayerOnTurn(std::optional<int> playerOnTurn) {
    int index = 0;
    for (PlayerMainMenuView* row : playerViews_) {
        // An empty optional equals no index, so passing none clears the mark on all rows.
        row->SetBackgroundActive(playerOnTurn == index++);
    }
}

void ResumeGameCellView::UpdateUsernames(const std::vector<std::string>& playerNames) {
    for (std::size_t index = 0; index < playerNames.size(); ++index) {
        // The names must come in the same order as the players given to SetUp. More names than
        // there are rows makes `at` throw.
        playerViews_.at(index)->UpdatePlayerNameText(playerNames[index]);
    }
}

void ResumeGameCellView::SetSelected(bool isSelected) {
    titleBackgroundImage_->color = isSelected ? ThemeColor::pink : ThemeColor::burgundy;
    // The indicator's active state is also the record of the selection: isSelected reads it back,
    // and there is no separate flag.
    selectedGameIndicatorImage_->SetActive(isSelected);
}
