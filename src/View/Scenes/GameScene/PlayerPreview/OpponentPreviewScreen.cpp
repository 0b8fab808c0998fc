/*
 * Builds a screen of three parts that slide in and out: the hand, the paintings and a column of
 * player cards. SetUp gives each player a card and a hidden row of paintings, selects one player
 * without animation, and then lays the parts out within the safe area. A selection goes through
 * PlayerSelection, which calls back for the movement of the cards and joins it to the switch of
 * paintings. ShowElements and HideElements move what UpdateLayout has registered, so SetUp comes
 * first.
 */
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"

#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/UIControls/ActionButton.h"

namespace {

using Card = PlayerScoringInfoView;

/// The share of the screen's width for the paintings and the hand. The players' cards have the rest.
constexpr float detailsShare = 0.67f;
constexpr float inventoryBottomMargin = 10;
constexpr float cardsSpacing = 40;
constexpr float expansion = Card::expandedReferentSize.y / Card::referentSize.y;

constexpr float slideDuration = 0.4f;
constexpr float resizeDuration = 0.3f;
constexpr float ribbonsInterval = 0.05f;

} // namespace

Vec2 OpponentPreviewScreen::defaultCardSize() const {
    // Five cards must fit, one of them expanded.
    const float columnHeight = view->height() - 74 - 60 - 4 * cardsSpacing;
    // An expanded card counts as 82 / 48, or about 1.71 closed ones, so 5.71 cards share the
    // height. On a 1024 by 768 screen the limit is about 338 by 83; the width decides, and a card
    // becomes about 338 by 53.
    return Card::SizeToFit({(1 - detailsShare) * view->width(), columnHeight / (expansion + 4)});
}

Vec2 OpponentPreviewScreen::expandedCardSize() const {
    return defaultCardSize() * Vec2(1, expansion);
}

float OpponentPreviewScreen::cardRightInset() const {
    return Card::rightInsetPercentage * defaultCardSize().x - 5;
}

void OpponentPreviewScreen::AssembleView() {
    xButton = UIObject::Create<ActionButton>(view, "Close", {64, 54});
    xButton->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Blue, ActionButton::IconStyle::X,
                      ActionButton::Size::Small);

    const Vec2 paintingsSize =
        PlayerPaintingsView::SizeToFit(0.48f * view->height(), 112, 0.85f * detailsShare * view->width());
    paintingsContainer_ = UIObject::Create(view, "Paintings Container", paintingsSize);
    playersContainer_ = UIObject::Create(view, "Players List", defaultCardSize());

    inventoryView = UIObject::Create<InventoryView>(view, {}, InventoryView::PreferredSize());
    inventoryView->SetRibbonsScoreActive(false);
}

void OpponentPreviewScreen::SetUp(const std::vector<PlayerPreviewData>& playersData, const PlayerId& playerToPreview) {
    for (const auto& playerData : playersData) {
        AddPlayer(playerData);
    }
    // Needs all the players added: it looks up the paintings by id and sets the column's height
    // from the cards.
    SelectPlayer(playerToPreview, false);
    FollowSafeArea([this](UIEdgeInsets insets) { UpdateLayout(insets); });
}

void OpponentPreviewScreen::AddPlayer(const PlayerPreviewData& playerData) {
    auto* paintings = UIObject::Create<PlayerPaintingsView>(paintingsContainer_, {}, paintingsContainer_->size());
    paintings->SetUp(playerData.paintingsData);
    paintings->SetActive(false);
    playerPaintingsByPlayerId[playerData.playerUIInfo.playerId] = paintings;

    // The container takes its place in the column; the card slides sideways within it.
    auto* container = UIObject::Create(playersContainer_, "Player", defaultCardSize());
    AnchorTo(container, ReferencePoint::TopLeft, {}, true);
    auto* card = UIObject::Create<Card>(container, {}, defaultCardSize());
    AnchorTo(card, ReferencePoint::TopLeft, {}, true);
    card->SetUp(playerData.playerUIInfo, Card::PositionInScreen::Right, false);
    playersInfoCardViews.push_back(card);
}

void OpponentPreviewScreen::UpdateLayout(UIEdgeInsets insets) {
    const Vec2 screen = view->size();
    const float left = std::max(insets.left, 20.f);
    const float right = std::max(insets.right, 20.f);

    // A full table has to stay clear of the close button.
    const float columnDrop = playersInfoCardViews.size() == GameConstants::maxNumberOfPlayers ? 40 : 0;
    if (VarnelSettings::hasLessVerticalAndExtraHorizontalSpace()) {
        // Half the difference of the insets leads to the middle of the safe area: 100 and 20 shift
        // the hand 40 to the right, before the fixed 170 to the left.
        AnchorTo(inventoryView, ReferencePoint::Bottom, {(left - right) / 2 - 170, inventoryBottomMargin});
        SetOffset(playersContainer_, ReferencePoint::Left, ReferencePoint::BottomRight, inventoryView,
                  {70, screen.y / 2 - columnDrop});
    } else {
        const float inventoryInset = left + (detailsShare * screen.x - inventoryView->width()) / 2;
        AnchorTo(inventoryView, ReferencePoint::BottomLeft, {inventoryInset, inventoryBottomMargin});
        AnchorTo(playersContainer_, ReferencePoint::Right, {cardRightInset(), -columnDrop});
    }
    AnchorTo(xButton, ReferencePoint::TopRight, {-right, -20});

    // The paintings get 40% of the free height below them and the rest above: of 240, 96 and 144.
    const float freeHeight = screen.y - paintingsContainer_->height() - inventoryView->height() - inventoryBottomMargin;
    SetOffset(paintingsContainer_, ReferencePoint::Bottom, ReferencePoint::Top, inventoryView, {0, 0.4f * freeHeight});

    slidingElements_.Remember(inventoryView, {-screen.x / 1.2f, 0});
    slidingElements_.Remember(paintingsContainer_, {0, screen.y / 1.5f});
    slidingElements_.Remember(playersContainer_, {screen.x / 2, 0});
}

Tween OpponentPreviewScreen::ShowElements() {
    return slidingElements_.Move(view, true, slideDuration);
}

Tween OpponentPreviewScreen::HideElements() {
    return slidingElements_.Move(view, false, slideDuration);
}

void OpponentPreviewScreen::SelectPlayer(const PlayerId& playerId, bool animated) {
    // The lambda can hold playerId by reference because Select calls it before returning.
    selection_.Select(view, playerId, animated, [this, &playerId] { return SwitchDetails(playerId); });
}

// Runs while selection_ still names the old player, which tells the card to collapse from the one
// to expand. On the first selection the optional is empty and equals no id, so nothing collapses.
// The old card starts at 0 seconds, the new one and the restacking at 0.3.
Tween OpponentPreviewScreen::SwitchDetails(const PlayerId& playerId) {
    const Sequence sequence(view);
    for (auto* card : playersInfoCardViews) {
        if (card->playerId() == selection_.selected()) {
            sequence.Insert(0, CollapseCard(card));
        } else if (card->playerId() == playerId) {
            sequence.Insert(resizeDuration, ExpandCard(card));
        }
    }
    return sequence.Insert(resizeDuration, RestackCards(playerId));
}

Tween OpponentPreviewScreen::CollapseCard(PlayerScoringInfoView* card) {
    return Sequence(card)
        .Append(card->AnimateAddonContent(false, ribbonsInterval))
        .Append(card->ResizeView(defaultCardSize(), resizeDuration))
        .Join(Tweens::MoveLocalX(card, 0, resizeDuration));
}

Tween OpponentPreviewScreen::ExpandCard(PlayerScoringInfoView* card) {
    return Sequence(card)
        .Append(card->ResizeView(expandedCardSize(), resizeDuration))
        .Join(Tweens::MoveLocalX(card, -cardRightInset(), resizeDuration))
        .Append(card->AnimateAddonContent(true, ribbonsInterval));
}

// Moves the cards' containers, not the cards, so it doesn't compete with the sideways slide. With
// heights of 48 and 82 and the second of three cards expanded, the containers go to 0, -88 and
// -210, and the column's height is 298 - 40 = 258. That height is set at once, without a tween.
Tween OpponentPreviewScreen::RestackCards(const PlayerId& expandedPlayerId) {
    const Sequence moves(view);
    float depth = 0;
    for (const auto* card : playersInfoCardViews) {
        moves.Insert(0, Tweens::MoveAnchoredY(card->node().parent(), -depth, 0.2f));
        depth += (card->playerId() == expandedPlayerId ? expandedCardSize() : defaultCardSize()).y + cardsSpacing;
    }
    SetHeight(playersContainer_, depth - cardsSpacing);
    return moves;
}
