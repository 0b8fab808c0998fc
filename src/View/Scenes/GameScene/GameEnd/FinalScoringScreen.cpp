/*
 * Builds a result screen from a scrollable column of player cards on the left and a pile of
 * scoring sheets, one per player, in the rest of the width. AssembleView creates what doesn't
 * depend on a game. SetUp then adds cards, sheets and a button and makes the first selection last,
 * when the list of cards and the map of sheets that selection_ is built on are filled. Later
 * selections also go through SelectPlayer, which gives selection_ the card movement of
 * SwitchDetails.
 */
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"

#include "Bundle/Images/Gameplay.h"
#include "Texts/Texts.h"
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardPreview.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/UIControls/ActionButton.h"

namespace {

/// The share of the screen's width for the players' cards. The sheets have the rest.
constexpr float playersShare = 0.33f;
constexpr float titleTopMargin = 16;
constexpr float titleHeight = 57;

} // namespace

// Read from the view at each call, so the view must exist. A view 1000 wide gives the cards 330
// and leaves 670 for the sheets.
float FinalScoringScreen::playersWidth() const {
    return playersShare * view->width();
}

// CreatePlayersScrollView shifts the whole column left by this amount, and SwitchDetails moves the
// selected card right by the same amount. Both have to use this one value for the selected card to
// make up the shift exactly.
float FinalScoringScreen::cardLeftInset() const {
    return PlayerScoringInfoView::leftInsetPercentage * playersWidth();
}

void FinalScoringScreen::AssembleView() {
    namespace Pictures = BundleAssets::Image::Gameplay;

    backgroundImage = UIObject::CreateImage(view, "Background", Pictures::gameplayBackground);
    AnchorToAspectFillInParent(backgroundImage);

    // The background is 50 larger than the content in both directions and shares its centre, so it
    // reaches 25 past each edge.
    const Vec2 contentSize(view->width() - playersWidth(), view->height());
    sheetsBackgroundImage = UIObject::CreateImage(view, "Sheets Background", Pictures::finalScoringSheetsBackground,
                                                  contentSize + Vec2(50, 50));
    contentContainer = UIObject::Create(view, "Content", contentSize);
    AnchorTo(contentContainer, ReferencePoint::Right);
    SetOffset(sheetsBackgroundImage, ReferencePoint::Center, contentContainer);

    CreatePlayersScrollView();

    scoreOverviewText = UIObject::CreateLabel(view, "Title", ThemeTextAttributes::Gameplay::scoreOverviewTitle,
                                              ThemeColor::Gameplay::scoreOverviewTitle, TextAlignment::Midline,
                                              Texts::Value(Texts::UI::Gameplay::scoreOverview));
    EnableAutoSize(scoreOverviewText, 20);
}

void FinalScoringScreen::CreatePlayersScrollView() {
    auto* scroll =
        UIObject::CreateWithComponent<KVScrollRect>(view, "PlayersScrollView", {playersWidth(), view->height()});
    AnchorTo(scroll, ReferencePoint::TopLeft);
    auto* viewport = UIObject::CreateWithComponent<Mask>(scroll, "Viewport", scroll->size() - Vec2(0, 120));
    playersContent_ = UIObject::Create(viewport, "Content");
    AnchorTo(playersContent_, ReferencePoint::Center, {-cardLeftInset(), 0});

    scroll->viewport = &viewport->node();
    scroll->content = &playersContent_->node();
    // The column scrolls up and down only; sideways movement belongs to the cards themselves, in
    // SwitchDetails.
    scroll->horizontal = false;
    scroll->elasticity = 0.13f;
}

// Call it once per screen: the helpers append to the lists and create elements without removing
// earlier ones. With no winners, playersData must hold at least one player, because the selection
// then falls on the front of playersInOrder.
void FinalScoringScreen::SetUp(const std::vector<PlayerFinalScoringData>& playersData,
                               const std::vector<PlayerScoreData>& winners,
                               const std::vector<ScoringCardId>& scoringCardIds, ScreenType screenType) {
    // The cards come first because CreateBackButton measures the height of playersContent_, which
    // is known only after they are stacked.
    CreatePlayerCards(playersData, winners, screenType);
    CreateSheets(playersData, screenType);

    backgroundImage->SetActive(screenType == ScreenType::Preview);
    if (screenType == ScreenType::Preview) {
        // The ids are read in this branch alone, so they may be empty at the end of a game.
        CreateScoringCards(scoringCardIds);
        CreateBackButton();
    } else {
        CreateMainMenuButton();
    }

    // A game that everybody has left has no winner.
    SelectPlayer(winners.empty() ? playersInOrder.front() : winners.front().playerId, false);
}

// Appends to the three lists in step, so one index stands for the same player in each of them, in
// the order of playersData.
void FinalScoringScreen::CreatePlayerCards(const std::vector<PlayerFinalScoringData>& playersData,
                                           const std::vector<PlayerScoreData>& winners, ScreenType screenType) {
    const Vec2 cardSize = PlayerScoringInfoView::finalScoringSize();
    auto* column = UIObject::Create(playersContent_, "PlayersContainer", cardSize);
    for (const auto& [player, paintings] : playersData) {
        // The container keeps its place in the column; the card slides sideways within it.
        auto* container = UIObject::Create(column, "Player", cardSize);
        AnchorTo(container, ReferencePoint::TopRight, {}, true);
        auto* card = UIObject::Create<PlayerScoringInfoView>(container, {}, cardSize);
        AnchorTo(card, ReferencePoint::TopRight, {}, true);
        card->SetUp(player, PlayerScoringInfoView::PositionInScreen::Left, IsAmongWinners(player.playerId, winners));

        playersInOrder.push_back(player.playerId);
        playerContainers.push_back(container);
        playersInfoCardViews.push_back(card);
    }

    UILayout::StackToExpandVertically(playerContainers, column, 35);
    // Stacking settles the height of the column, so the scrolled content can copy its size only
    // afterwards.
    MatchSize(playersContent_, column);
    AnchorTo(column, ReferencePoint::Left,
             Vec2(VarnelSettings::hasLessVerticalAndExtraHorizontalSpace() ? 20 : -15,
                  screenType == ScreenType::Preview ? -20 : 0));
}

// The sheets lie on top of each other in one container. In a content area 700 high, a preview's
// sheets get 560 and stand at the bottom, which leaves 140 above them.
void FinalScoringScreen::CreateSheets(const std::vector<PlayerFinalScoringData>& playersData, ScreenType screenType) {
    // A preview leaves room above the sheets for the Scoring Cards.
    const Vec2 sheetSize = contentContainer->size() * Vec2(1, screenType == ScreenType::Preview ? 0.8 : 1);
    auto* sheets = UIObject::Create(contentContainer, "SheetsContainer", sheetSize);
    AnchorTo(sheets, ReferencePoint::Bottom);

    for (const auto& data : playersData) {
        auto* sheet = UIObject::Create<PlayerScoringSheetView>(sheets, {}, sheetSize);
        sheet->SetUp(data);
        // All start hidden, as they share one place; the selection decides which is seen.
        sheet->SetActive(false);
        playerScoringSheetByPlayerId[data.playerData.playerId] = sheet;
    }
}

void FinalScoringScreen::CreateScoringCards(const std::vector<ScoringCardId>& scoringCardIds) {
    constexpr float spacing = 20;
    const auto& badgeTypes = GameConstants::scoringCardBadgeTypes;
    // The three gaps are those between four cards. With a view 1000 wide and four badge types, a
    // card is (603 - 60) / 4 = 135.75 wide, and its height is scaled by the same factor to keep
    // its proportions.
    const float cardWidth = (0.603f * view->width() - 3 * spacing) / badgeTypes.size();
    const Vec2 cardSize = ScoringCardPreview::defaultSize() * (cardWidth / ScoringCardPreview::defaultSize().x);

    auto* row = UIObject::Create(contentContainer, "Scoring Cards Container", cardSize);
    for (std::size_t index = 0; index < badgeTypes.size(); ++index) {
        auto* preview = UIObject::Create<ScoringCardPreview>(row, {}, cardSize);
        // The ids must come in the order of badgeTypes, since they are paired by index. With fewer
        // ids than badge types, at() throws; further ids are ignored.
        preview->SetUp(scoringCardIds.at(index), static_cast<int>(index), badgeTypes[index]);
        preview->EnableSelection(false);
        scoringCardPreviews.push_back(preview);
    }
    UILayout::StackToExpandHorizontally(scoringCardPreviews, row, spacing);
    AnchorTo(row, ReferencePoint::Top, {0, -35});
}

void FinalScoringScreen::CreateMainMenuButton() {
    toMainMenuButton = UIObject::Create<ActionButton>(view, "Main Menu", {334, 55});
    toMainMenuButton->SetStyle(ActionButton::Style::WithText, ActionButton::ColorStyle::Blue);
    toMainMenuButton->SetText(Texts::Value(Texts::UI::Button::mainMenu));
    SetOffset(toMainMenuButton, ReferencePoint::Bottom, contentContainer, {0, 15});
    // The button stands over the sheets here, so the title can start at the left edge and use the
    // full width of the column.
    PlaceTitle({0, -titleTopMargin});
}

void FinalScoringScreen::CreateBackButton() {
    toMainMenuButton = UIObject::Create<ActionButton>(view, "Back", MainMenuButton::smallSize());
    toMainMenuButton->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Blue,
                               ActionButton::IconStyle::ArrowLeft, ActionButton::Size::Small);

    // A full table leaves no room for the title between the button and the first card.
    const float roomAboveCards = (view->height() - playersContent_->height()) / 2;
    const float depthBelowButton = toMainMenuButton->height() + titleTopMargin;
    // Suppose the button is 60 high: the title would then end at 60 + 16 + 57 = 133. In a view 768
    // high, cards 450 high leave 159 above them and the title fits below the button; cards 550
    // high leave 109, and it goes beside the button.
    const bool fitsBelowButton = depthBelowButton + titleHeight <= roomAboveCards;

    // The locals are captured by value because the callback may outlive this method. The choice of
    // place is made once, while the positions follow the insets.
    FollowSafeArea([=, this](UIEdgeInsets insets) {
        // A screen edge without an inset still keeps a distance of 20; an inset of 44 is used as
        // it is.
        const float left = std::max(insets.left, 20.f);
        AnchorTo(toMainMenuButton, ReferencePoint::TopLeft, {left, -20});
        if (fitsBelowButton) {
            PlaceTitle({0, -depthBelowButton});
        } else {
            PlaceTitle({left + toMainMenuButton->width(), -titleTopMargin});
        }
    });
}

/// The title reaches from that offset of the screen's top left corner to the sheets.
void FinalScoringScreen::PlaceTitle(Vec2 offset) {
    constexpr float margin = 10;
    // In a column 330 wide, an offset of 84 leaves 330 - 84 - 20 = 226. The text then runs from 94
    // to 320, a margin of 10 at either end.
    SetSize(scoreOverviewText, playersWidth() - offset.x - 2 * margin, titleHeight);
    AnchorTo(scoreOverviewText, ReferencePoint::TopLeft, offset + Vec2(margin, 0));
}

void FinalScoringScreen::SelectPlayer(const PlayerId& playerId, bool animated) {
    // The callback refers to the caller's playerId instead of copying it, so it is valid only
    // while this call lasts.
    selection_.Select(view, playerId, animated, [this, &playerId] { return SwitchDetails(playerId); });
}

// Relies on selected() still naming the previous player: that card returns to 0 while the new one
// moves out. On the first selection the optional is empty and equals no card's id, so only the new
// card moves.
Tween FinalScoringScreen::SwitchDetails(const PlayerId& playerId) {
    constexpr float duration = 0.3f;
    const Sequence moves(view);
    for (auto* card : playersInfoCardViews) {
        if (card->playerId() == selection_.selected()) {
            // Both moves are inserted at 0 and last equally long, so the two cards pass each other
            // instead of taking turns.
            moves.Insert(0, Tweens::MoveLocalX(card, 0, duration).SetEase(Ease::InCubic));
        } else if (card->playerId() == playerId) {
            moves.Insert(0, Tweens::MoveLocalX(card, cardLeftInset(), duration).SetEase(Ease::OutCubic));
        }
    }
    return moves;
}

Tween FinalScoringScreen::PopOutScoreOverviewText() {
    return TweenLibrary::PopOut(scoreOverviewText, 0.4f, 4);
}
