/*
 * Feeds the board from the game state. Binding stores the screen, which the other methods use, so
 * it comes first. Displaying a player records them as the presented one, lets the inventory
 * presenter swap the hand, then refreshes ribbons, painting and move status. Later painting
 * updates go by that recorded player.
 */
#include "View/Scenes/GameScene/Gameplay/GameplayPresenter.h"

#include "Controllers/AppState.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/GameControlInfoSource.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"

namespace {

// Picks the text from what the player may still do. With a card to take but no painting to finish
// it is takeArtCard; with neither, youCanEndTurn.
const Texts::TextKey& MoveStatus(bool canTakeCard, bool canFinishPainting) {
    namespace Status = Texts::UI::Gameplay;
    if (canTakeCard) {
        return canFinishPainting ? Status::defaultMove : Status::takeArtCard;
    }
    return canFinishPainting ? Status::completeAPainting : Status::youCanEndTurn;
}

} // namespace

GameplayPresenter::GameplayPresenter(const GameDependencies& gameDependencies, GameSceneDirector& gameSceneDirector,
                                     const GameControlInfoSource& gameControlInfoSource,
                                     PaintingDataCalculator paintingDataCalculator,
                                     PlayerUIInfoCalculator playerUIInfoCalculator)
    : game_(gameDependencies), director_(gameSceneDirector), controlInfo_(gameControlInfoSource),
      paintingDataCalculator_(std::move(paintingDataCalculator)),
      playerUIInfoCalculator_(std::move(playerUIInfoCalculator)) {}

// The painting preview must already exist on the screen, because its taps are subscribed to here.
void GameplayPresenter::BindToScreen(GameplayScreen* screen) {
    screen->presenter = this;
    screen_ = screen;
    screen->paintingPreview->tapped().Subscribe(screen, [this] { director_.OpenPaintingCreatorScreenInteraction(); });
}

void GameplayPresenter::SetUp() {
    // Completing the tween straight away runs its callbacks too, so the board is filled without
    // any fading.
    DisplayPlayerState(controlInfo_.playerToPresent()).Complete();
}

// The painting is read while the tween is being built, so later changes to the game state don't
// reach it. The move status is worked out when its callback runs. While waiting for another player
// the status text is left alone, so that it isn't replaced by advice about the presented player's
// moves.
Tween GameplayPresenter::DisplayPlayerState(const PlayerId& playerId) {
    return Sequence(screen_->view)
        .AppendCallback([playerId] { AppState::Gameplay::presentedPlayerId = playerId; })
        .Append(screen_->inventoryView->presenter->DisplayPlayerState(playerId))
        .AppendCallback([this, playerId, painting = PaintingInProgress(playerId)] {
            screen_->scoringRulesView->presenter->UpdateCollectedRibbonsForPlayer(playerId);
            screen_->SetUp(painting);
            if (!AppState::Gameplay::isInWaitingForOtherPlayerMode) {
                RefreshMoveStatus(playerId);
            }
        });
}

void GameplayPresenter::UpdatePaintingPreview() {
    // Relies on a presented player, so a player's display must have started before this is called.
    screen_->UpdatePaintingPreview(PaintingInProgress(AppState::Gameplay::presentedPlayerId.value()));
}

// Names the player whose turn it is, who may differ from the presented one.
void GameplayPresenter::SetWaitingForOpponentStatus() {
    const PlayerUIInfo opponent =
        playerUIInfoCalculator_.CalculatePlayerUIInfo(game_.gameStateController.playerOnTurn());
    screen_->SetMoveStatus(Texts::UI::Gameplay::WaitingForPlayer(NameInSentence(opponent.name)));
}

void GameplayPresenter::RefreshMoveStatus(const PlayerId& playerOnTurn) {
    const ActionPermissibilityCalculator& rules = game_.actionPermissibilityCalculator;
    screen_->SetMoveStatus(
        Texts::Value(MoveStatus(rules.CanPerformMarketAction(playerOnTurn), rules.CanFinishPainting(playerOnTurn))));
}

PaintingData GameplayPresenter::PaintingInProgress(const PlayerId& playerId) const {
    return paintingDataCalculator_.CreatePaintingData(game_.gameStateController.PaintingInProgress(playerId), playerId);
}
