#include "Support/SimplePlay.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineGameMechanism.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"

void SimplePlay::Act(GameDependencies& game, int column, int handSize) {
    const auto& state = game.gameStateController;
    const PlayerId player = state.playerOnTurn();
    const auto hand = state.ArtCardsForPlayer(player);
    if (std::ssize(hand) >= handSize) {
        const int paintingIndex = state.IndexOfPaintingInProgress(player);
        game.userActionPerformer.UpdateBackgroundForPaintingInProgress(paintingIndex + 1, paintingIndex, player);
        game.userActionPerformer.CompletePainting({hand.at(0), hand.at(1), hand.at(2)}, paintingIndex, player);
        return;
    }
    const auto wanted = PositionData::MarketArtCard(column, 0);
    const bool canTake = state.MarketSlotStateForPosition(wanted).artCardEntity &&
                         game.actionPermissibilityCalculator.CanTakeArtCard(player, wanted);
    game.userActionPerformer.TakeArtCard(canTake ? wanted : PositionData::MarketArtCard(0, 0), player);
}

void SimplePlay::EndTurn(GameDependencies& game) {
    game.userActionPerformer.EndTurn(game.gameStateController.playerOnTurn());
    game.gameEventRegistrar.ClearEvents();
}

void SimplePlay::PlayTurn(GameDependencies& game) {
    Act(game);
    EndTurn(game);
}

void SimplePlay::PlayOnlineTurn(const OnlineGame& game) {
    Act(game.dependencies());
    game.mechanism().CommitState();
    EndTurn(game.dependencies());
    game.mechanism().CommitState();
}
