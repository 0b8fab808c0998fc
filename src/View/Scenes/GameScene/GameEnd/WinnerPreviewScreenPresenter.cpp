/*
 * Fills the winner screen and chooses its headline. BindToScreen takes the ranking and the winners
 * from the score calculator, lets Headline pick the words for the player this device belongs to,
 * if there is one, and passes all of it to the screen. It then waits for the user to continue and
 * tells the director.
 */
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreenPresenter.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/GameControlInfoSource.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/GameEnd/PlayerFinalScoringData.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"

WinnerPreviewScreenPresenter::WinnerPreviewScreenPresenter(const GameDependencies& gameDependencies,
                                                           PlayerUIInfoCalculator playerUIInfoCalculator,
                                                           const GameControlInfoSource& controlInfo,
                                                           GameSceneDirector& gameSceneDirector)
    : game_(gameDependencies), playerUIInfoCalculator_(std::move(playerUIInfoCalculator)), controlInfo_(controlInfo),
      director_(gameSceneDirector) {}

void WinnerPreviewScreenPresenter::BindToScreen(WinnerPreviewScreen* screen) {
    screen->presenter = this;

    std::vector<PlayerUIInfo> ranking;
    for (const PlayerScoreData& line : game_.scoreCalculator.OrderPlayersByScore()) {
        ranking.push_back(playerUIInfoCalculator_.CalculatePlayerUIInfo(line.playerId));
    }
    const auto winners = game_.scoreCalculator.CalculateWinners();
    screen->SetUp(ranking, Headline(ranking, winners), winners);

    // The button and the back key are merged before First, so whichever comes first closes the
    // preview and the other has no further effect.
    screen->continueButton->tapped().MergeWith(screen->backKeyTapped()).First().Subscribe(screen, [this] {
        director_.CloseWinnerPreviewInteraction();
    });
}

std::optional<PlayerId> WinnerPreviewScreenPresenter::thisUsersPlayer() const {
    if (controlInfo_.isOnlineGame()) {
        return controlInfo_.thisUserPlayerIdInOnlineGame();
    }
    if (controlInfo_.isLocalSingleplayerGame()) {
        return controlInfo_.humanPlayerInLocalSingleplayerGame();
    }
    return std::nullopt;
}

// A user who hasn't won reads their place, even when nobody has won. Otherwise a tie comes before
// a single win, so a user who shares the victory gets the text for ties.
std::string WinnerPreviewScreenPresenter::Headline(const std::vector<PlayerUIInfo>& ranking,
                                                   const std::vector<PlayerScoreData>& winners) const {
    namespace Text = Texts::UI::Gameplay;

    const auto user = thisUsersPlayer();
    if (user && !IsAmongWinners(*user, winners)) {
        // The user must be in the ranking. The index counts from 0 and places from 1, so index 2
        // becomes place 3.
        const auto place = std::ranges::find(ranking, *user, &PlayerUIInfo::playerId) - ranking.begin() + 1;
        return Text::WinnerTextForPlacement(static_cast<int>(place));
    }
    // Reached only without a known user, because a known one is not among zero winners and has
    // returned above.
    if (winners.empty()) {
        return {};
    }
    if (winners.size() > 1) {
        return Texts::Value(Text::tiesText);
    }
    // With a single winner, the front of the ranking is taken to be that player.
    return user ? Texts::Value(Text::youWin) : Text::PlayerWinsText(LiteralName(ranking.front().name));
}
