/*
 * Shows one market slot as a card with a token badge, and turns taps on the card into the column's
 * position. The same class serves as the pooled copy of a column, which is filled through SetUp
 * like the column itself.
 */
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"

#include "View/Scenes/GameScene/Controllers/AnimationHelper.h"

void MarketArtCardView::Initialize() {
    UIView::Initialize();
    artCardView = UIObject::Create<ArtCardView>(this);

    inspirationTokenView = UIObject::Create<InspirationTokenView>(this, {}, InspirationTokenView::defaultSize * 0.6f);
    inspirationTokenView->SetSign(InspirationTokenView::Sign::Plus);
    AnchorTo(inspirationTokenView, ReferencePoint::TopRight, {0, -4});
}

// A null card hides the card and stops its taps, but the tokens are still set by their own number.
void MarketArtCardView::SetUp(const ArtCardEntity* cardEntity, int inspirationTokens) {
    MatchSize(artCardView, this);
    artCardView->SetUp(cardEntity);
    artCardView->SetActive(cardEntity != nullptr);
    SetButtonEnabled(cardEntity != nullptr);

    inspirationTokenView->SetNumber(inspirationTokens);
    // hasTokens reads the number that was just set, so the order matters.
    inspirationTokenView->SetActive(inspirationTokenView->hasTokens());
}

Observable<PositionData> MarketArtCardView::tapped() const {
    // The position is read at each tap, not when this is called, so a later change to positionData
    // takes effect.
    return artCardView->tapped().Select([this] { return positionData; });
}

MarketArtCardView* MarketArtCardView::TakeDuplicateFromPool() const {
    auto* duplicate = Pool::Take<MarketArtCardView>();
    // The size comes first, because SetUp fits the card to the size of its column. The copy's
    // positionData is not set here.
    MatchSize(duplicate, this);
    duplicate->SetUp(cardEntity(), inspirationTokenView->number().value_or(0));
    return duplicate;
}

void MarketArtCardView::Release() {
    AnimationHelper::ReleaseToPool(this);
}
