#pragma once

#include "Platform/Tweens/Tween.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

class GameSceneDirector;
class InventoryView;

/// Fills an inventory for one player at a time, and tells the director which card was tapped.
class InventoryPresenter {
public:
    InventoryPresenter(const GameDependencies& gameDependencies, GameSceneDirector& gameSceneDirector,
                       PlayerUIInfoCalculator playerUIInfoCalculator)
        : game_(gameDependencies), director_(gameSceneDirector),
          playerUIInfoCalculator_(std::move(playerUIInfoCalculator)) {}

    void BindToView(InventoryView* view);

    /// Fades over to what the player holds now.
    Platform::Tween DisplayPlayerState(const PlayerId& playerId);

    // These are for the player on show.
    /// The cards and the tokens.
    void UpdateInventoryForPresentedPlayer();
    void UpdateInspirationTokens();

    /// The ribbons and the score.
    void UpdateFullInfoForPresentedPlayer();
    void UpdateScoreForPresentedPlayer();

    /// Flies the enlarged market card, which the player has just taken, to the end of the hand.
    Platform::Tween AddCardWithInspirationTokens(int inspirationTokens);
    void ResetInspirationTokensForCollection();

private:
    const GameDependencies& game_;
    GameSceneDirector& director_;
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    InventoryView* view_ = nullptr;
};
