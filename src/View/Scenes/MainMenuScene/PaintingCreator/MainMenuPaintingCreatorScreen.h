#pragma once

#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingElementsView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/ScoringCardsRowView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/PaintingCreatorCardCollectionView.h"
#include "View/Scenes/UIUtils/SlidingElements.h"

class MainMenuPaintingCreatorPresenter;

/// The sandbox: a painting made freely from all the Art Cards, and scored by any four Scoring Cards.
class MainMenuPaintingCreatorScreen : public UIScreen {
public:
    void SetUp(std::vector<const ArtCardEntity*> artCards, const ActiveScoringCards& scoringCards,
               const PaintingData& painting);

    /// A ribbon colour without a card invites choosing one.
    void SetScoringCards(const ActiveScoringCards& scoringCards);

    /// Redraws the painting, and shows on each Scoring Card what it earns there.
    void UpdatePainting(const PaintingData& painting);

    Observable<Unit> backTapped() const { return backButton->tapped(); }

    Tween ShowElements() { return MoveElements(/*moveIn=*/true); }
    Tween HideElements() { return MoveElements(/*moveIn=*/false); }

    MainMenuPaintingCreatorPresenter* presenter = nullptr;
    Image* background = nullptr;
    PaintingCreatorCardCollectionView* cardCollectionView = nullptr;
    PaintingElementsView* paintingElementsView = nullptr;
    ScoringCardsRowView* scoringCardsView = nullptr;
    PaintingPreviewView* paintingPreviewView = nullptr;
    MainMenuButton* backButton = nullptr;

private:
    void AssembleView() override;
    void CreateCollection();
    void CreatePaintingRows();
    void CreateBackButton();
    void InitializeLayout();

    void ShowRibbonsOnScoringCards(const PerBadgeType<int>& paintingBadges);
    Tween MoveElements(bool moveIn);

    UIElement* inventoryContainer_ = nullptr;
    SlidingElements slidingElements_;
};
