/*
 * Fills the preview with every player's paintings and switches between players on a tap.
 * BindToScreen connects the inventory first, then displays the chosen player, and last subscribes
 * to the cards the screen has by then.
 */
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewPresenter.h"

#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"

// The inventory presenter gets the member calculator, because the parameter of nearly the same
// name has already been moved from.
OpponentPreviewPresenter::OpponentPreviewPresenter(const GameDependencies& gameDependencies,
                                                   PlayerUIInfoCalculator playerUIInfoCalculator,
                                                   GameSceneDirector& gameSceneDirector,
                                                   PaintingDataCalculator paintingDataCalculator)
    : playerUIInfoCalculator_(std::move(playerUIInfoCalculator)),
      paintingDataCalculator_(std::move(paintingDataCalculator)), director_(gameSceneDirector),
      inventoryPresenter_(gameDependencies, gameSceneDirector, playerUIInfoCalculator_) {}

void OpponentPreviewPresenter::BindToScreen(OpponentPreviewScreen* screen, const PlayerId& playerToPreview) {
    screen_ = screen;
    screen->presenter = this;
    inventoryPresenter_.BindToView(screen->inventoryView);
    Display(playerToPreview);
    HandleInput();
}

void OpponentPreviewPresenter::Display(const PlayerId& playerToPreview) {
    std::vector<PlayerPreviewData> playersData;
    for (const PlayerUIInfo& player : playerUIInfoCalculator_.CreateAllPlayersUIInfo()) {
        // Everyone's data is gathered up front, so a later tap only selects among it.
        playersData.push_back({player, paintingDataCalculator_.CreateAllPaintingsData(player.playerId)});
    }
    screen_->SetUp(playersData, playerToPreview);
    inventorySwitch_ = inventoryPresenter_.DisplayPlayerState(playerToPreview);
}

void OpponentPreviewPresenter::HandleInput() {
    // First lets a single tap through, so a double tap cannot close the window twice.
    screen_->xButton->tapped().First().Subscribe(screen_, [this] { director_.CloseFlowWindowScreenInteraction(); });

    for (const auto* card : screen_->playersInfoCardViews) {
        card->tapped().Subscribe(screen_, [this](const PlayerId& playerId) {
            screen_->SelectPlayer(playerId, true);
            // The running switch is brought to its end before the next begins, so quick taps never
            // leave two overlapping.
            inventorySwitch_.Complete();
            inventorySwitch_ = inventoryPresenter_.DisplayPlayerState(playerId);
        });
    }
}
