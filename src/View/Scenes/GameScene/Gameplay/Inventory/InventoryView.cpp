/*
 * Builds a player's inventory in code and fills it from a PlayerUIInfo. Initialize must run first,
 * since it creates the child views that the other methods write to. After that SetUp changes the
 * whole view to a player, while the smaller update methods refresh single parts for the same
 * player. The static sizes can be asked before any view exists.
 */
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"

#include "Bundle/Images/Gameplay.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/SimpleCardCollectionViewLayout.h"
#include "View/Scenes/GameScene/Gameplay/Painting/RibbonViews.h"

namespace Pictures = BundleAssets::Image::Inventory;

// Four cards 100 wide would need 4 * 100 + 3 * 10 = 430, and the layout's default insets come on
// top. The spacing and insets are the layout's own, so a change there resizes this view too.
Vec2 InventoryView::CollectionViewSize() {
    using Layout = SimpleCardCollectionViewLayout;
    constexpr float cards = GameConstants::maxCardsInHand;
    const Vec2 cardSize = ArtCardView::sizeInInventory();
    return Vec2(cards * cardSize.x + (cards - 1) * Layout::cardSpacing, cardSize.y) + Layout::defaultEdgeInsets.size();
}

// The margins are split evenly by Initialize, which puts the tokens 20 from the left edge. At
// exactly this size, another 20 is left between them and the cards.
Vec2 InventoryView::PreferredSize() {
    return CollectionViewSize() + Vec2(InspirationTokenView::defaultSize.x + inspirationTokenHorizontalMargins, 0);
}

void InventoryView::Initialize() {
    UIView::Initialize();
    AnchorToStretchInParent(UIObject::CreateImage(this, "Background", Pictures::background));

    // The size is fixed for a full hand, so scrolling is switched off, and a smaller hand is
    // centred by the layout's insets instead.
    cardCollectionView = UIObject::Create<InventoryCardCollectionView>(this, {}, CollectionViewSize());
    cardCollectionView->EnableScroll(false);
    AnchorTo(cardCollectionView, ReferencePoint::TopRight);

    inspirationTokenView = UIObject::Create<InspirationTokenView>(this, "Tokens", InspirationTokenView::defaultSize);
    AnchorTo(inspirationTokenView, ReferencePoint::Left, {inspirationTokenHorizontalMargins / 2, 0});

    CreateRibbonsAndScore();
}

void InventoryView::CreateRibbonsAndScore() {
    constexpr Vec2 ribbonSize{18.7, 31.17};

    ribbonsBackgroundImage_ =
        UIObject::CreateSlicedImage(this, "Ribbons Background", Pictures::ribbonsBackground, {230, 22});
    AnchorTo(ribbonsBackgroundImage_, ReferencePoint::TopRight, {-20, 10});

    // The container starts without width. Stacking the ribbons below widens it, and the score is
    // then placed against its right side.
    ribbonsContainer_ = UIObject::Create(this, "Ribbons", {0, ribbonSize.y});
    ribbonScoreViews = CreateRibbonViews(ribbonsContainer_, ribbonSize.x);
    for (const auto& [type, ribbon] : ribbonScoreViews) {
        ribbon->SetUp(type, 0, RibbonScoreView::ScorePosition::Left);
    }
    UILayout::StackToExpandHorizontally(ribbonScoreViews.values(), ribbonsContainer_, 20);
    SetOffset(ribbonsContainer_, ReferencePoint::Top, ribbonsBackgroundImage_);

    scoreView = UIObject::Create<ScoreView>(this, {}, {37, 37});
    SetOffset(scoreView, ReferencePoint::Left, ReferencePoint::Right, ribbonsContainer_, {10, 0});
}

// The only place that changes playerId_. The update methods neither check nor set it, so they must
// be given the data of the player already on show.
void InventoryView::SetUp(std::vector<const ArtCardEntity*> items, const PlayerUIInfo& playerInfo) {
    playerId_ = playerInfo.playerId;
    cardCollectionView->SetUp(std::move(items));
    UpdatePersonalInfo(playerInfo);
    UpdateInspirationTokens(playerInfo.inspirationTokens);
}

void InventoryView::UpdatePersonalInfo(const PlayerUIInfo& playerInfo) {
    for (const auto& [type, badges] : playerInfo.badgesDataForPlayer) {
        ribbonScoreViews.at(type)->SetScore(badges.ribbons);
    }
    UpdatePlayerScore(playerInfo.score);
}

// The three are separate children of this view, so hiding the container alone would leave the
// background and the score in sight.
void InventoryView::SetRibbonsScoreActive(bool active) {
    ribbonsBackgroundImage_->SetActive(active);
    ribbonsContainer_->SetActive(active);
    scoreView->SetActive(active);
}
