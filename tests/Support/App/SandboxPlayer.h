#pragma once

#include "Support/App/SetUpPlayer.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"

/// Works the painting sandbox by taps and drags. Each step returns when the screen has come to rest.
class SandboxPlayer {
public:
    explicit SandboxPlayer(TestApp& app) : app_(app), hands_(app) {}

    /// Null while the sandbox is closed.
    static MainMenuPaintingCreatorScreen* screen() {
        return MainMenuScreens::LastScreen<MainMenuPaintingCreatorScreen>(*MainMenuSceneDirector::active->flowWindow);
    }

    static CardSlotView* home(int index) { return screen()->cardCollectionView->AllCardSlotViews().at(index); }
    static CardSlotView* layer(int index) { return screen()->paintingElementsView->slotViews.at(index); }

    void Open() { hands_.Tap(app_.Get("Painting Creator Stand")); }
    void Close() { hands_.Tap(screen()->backButton); }
    void TapCardIn(const CardSlotView* slot) { hands_.Tap(slot->cardView->artCardView); }

    /// Lifts the card straight up, as a card of the collection has to be, and keeps holding it.
    void PickUpCardIn(const CardSlotView* slot) {
        app_.PressAt(TestApp::CenterOf(slot));
        app_.MovePointerTo(TestApp::CenterOf(slot) + Vec2(0, 60), 4);
    }

    void DragCard(const CardSlotView* from, const CardSlotView* to) {
        PickUpCardIn(from);
        app_.MovePointerTo(TestApp::CenterOf(to), 8);
        app_.Release();
        app_.Settle();
    }

    void ChooseScoringCard(PointsBadgeType badgeType, const std::optional<ScoringCardId>& cardId) {
        hands_.Tap(screen()->scoringCardsView->cardViews.at(badgeType));
        hands_.PickScoringCard(cardId);
    }

private:
    TestApp& app_;
    SetUpPlayer hands_;
};
