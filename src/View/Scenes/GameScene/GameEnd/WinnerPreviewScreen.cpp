/*
 * Shows a headline over rows of player cards and supplies the animations that bring them in and
 * out. AssembleView creates the empty headline, the button and the container; SetUp fills the
 * headline and builds the rows. The pop and sink animations walk through playerInfoCards, so they
 * have nothing to move before SetUp. SetUp appends to that list and is meant to run once.
 */
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"

#include "View/Scenes/GameScene/GameEnd/PlayerFinalScoringData.h"
#include "View/Scenes/UIControls/ActionButton.h"

namespace {

constexpr float winnerTextHeight = 80;
// Used for the size of the first row, the scale of its card and the end scale of the pop. They
// must agree, or the leader would end up at a size its row has no room for.
constexpr float leaderScale = 1.2f;
constexpr float popDuration = 0.4f;
constexpr float overshoot = 4;
constexpr float playersInterval = 0.2f;

// Vertical measures. The height beside the cards is what cardSize sets aside for everything else;
// a negative pyramid offset moves the rows below the centre.
struct Spacing {
    float headlineOffset;
    float heightBesideCards;
    float betweenRows;
    float pyramidOffset;
};

Spacing SpacingForScreen() {
    if (VarnelSettings::hasLessVerticalAndExtraHorizontalSpace()) {
        return {-10, 200, 105, -10};
    }
    return VarnelSettings::hasExtraVerticalSpace() ? Spacing{-30, 400, 70, -40} : Spacing{-10, 200, 105, 0};
}

} // namespace

void WinnerPreviewScreen::AssembleView() {
    playersPyramidContainer_ = UIObject::Create(view, "Players");
    winnerText = UIObject::CreateLabel(view, "Winner Text", ThemeTextAttributes::Gameplay::winnerText,
                                       ThemeColor::Gameplay::winnerText);
    FitInBox(winnerText, 30);

    continueButton = UIObject::Create<ActionButton>(view, "Continue", {64, 54});
    continueButton->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Blue,
                             ActionButton::IconStyle::ArrowRight, ActionButton::Size::Small);
    FollowSafeArea([this](UIEdgeInsets insets) {
        // Keeps 30 from the edge where the safe area has a smaller inset.
        AnchorTo(continueButton, ReferencePoint::TopRight, {-std::max(insets.right, 30.f), -30});
    });
}

void WinnerPreviewScreen::SetUp(const std::vector<PlayerUIInfo>& playersDataInWinOrder, std::string headline,
                                const std::vector<PlayerScoreData>& winners) {
    // A long name shrinks the headline before it reaches the button.
    const float widthBesideButton = view->width() - 2 * (continueButton->width() + 60);
    winnerText->text = std::move(headline);
    // The text is set before this because the preferred width depends on it. The headline is
    // centred, so the button's room is taken off on both sides: a view 1000 wide with a button 64
    // wide leaves 1000 - 2 * 124 = 752.
    SetSize(winnerText, std::min(winnerText->preferredWidth(), widthBesideButton), winnerTextHeight);
    AnchorTo(winnerText, ReferencePoint::Top, {0, SpacingForScreen().headlineOffset});
    CreatePyramid(playersDataInWinOrder, winners);
}

Vec2 WinnerPreviewScreen::cardSize() const {
    const Spacing spacing = SpacingForScreen();
    const float height = view->height() - spacing.headlineOffset - winnerTextHeight - spacing.heightBesideCards;
    // Reckons with three rows, the first enlarged. If 480 is left, a card may be 150 high and the
    // leader's 180, and 180 + 150 + 150 fills the space.
    return PlayerScoringInfoView::SizeToFit({0.3f * view->width(), height / (leaderScale + 2)});
}

/// The leader stands alone, and the others follow in pairs.
void WinnerPreviewScreen::CreatePyramid(const std::vector<PlayerUIInfo>& playersData,
                                        const std::vector<PlayerScoreData>& winners) {
    std::vector<UIElement*> rows;
    std::vector<PlayerScoringInfoView*> cardsInRow;
    for (const PlayerUIInfo& player : playersData) {
        // The first two cards each open a row, and after that a row opens when the last one holds
        // two. Five players give rows of 1, 2 and 2; four give 1, 2 and 1.
        if (playerInfoCards.size() <= 1 || cardsInRow.size() == 2) {
            // The leader's card is created at normal size and enlarged by its node's scale below,
            // so its row has to reserve the larger size itself.
            const Vec2 rowSize = cardSize() * (rows.empty() ? leaderScale : 1);
            rows.push_back(UIObject::Create(playersPyramidContainer_, "Row", rowSize));
            cardsInRow.clear();
        }

        auto* card = UIObject::Create<PlayerScoringInfoView>(rows.back(), {}, cardSize());
        card->SetUp(player, PlayerScoringInfoView::PositionInScreen::Center, IsAmongWinners(player.playerId, winners));
        card->SetCardButtonEnabled(false);
        playerInfoCards.push_back(card);
        cardsInRow.push_back(card);
        // Stacks the row again after each card, so a last row with a single card is laid out as
        // well.
        UILayout::StackToExpandHorizontally(cardsInRow, rows.back(), 40);
    }
    // Needs at least one player.
    playerInfoCards.front()->node().SetScale(leaderScale);

    const Spacing spacing = SpacingForScreen();
    UILayout::StackToExpandVertically(rows, playersPyramidContainer_, spacing.betweenRows);
    AnchorTo(playersPyramidContainer_, ReferencePoint::Center, {0, spacing.pyramidOffset});
}

Tween WinnerPreviewScreen::PopOutPlayers() {
    std::vector<Tween> pops;
    for (auto* card : playerInfoCards) {
        // The first card in ranking order is the leader and has to end at its larger scale. It is
        // recognised by the list still being empty, so the reversal must wait until after the
        // loop.
        const float scale = pops.empty() ? leaderScale : 1;
        pops.push_back(Sequence(card)
                           .Append(TweenLibrary::PopOut(card, popDuration, overshoot, scale))
                           .Join(card->AnimateAddonContent(true, 0.1f)));
    }
    std::ranges::reverse(pops);
    return SequenceBuilder::StackTweens(view, pops, playersInterval);
}

Tween WinnerPreviewScreen::SinkInPlayers() {
    std::vector<Tween> sinks;
    for (auto* card : playerInfoCards) {
        sinks.push_back(TweenLibrary::SinkIn(card, popDuration, overshoot));
    }
    // The leader leaves last, just as it arrives last.
    std::ranges::reverse(sinks);
    return SequenceBuilder::StackTweens(view, sinks, playersInterval);
}

Tween WinnerPreviewScreen::PopOutWinnerText() {
    return TweenLibrary::PopOut(winnerText, popDuration, overshoot);
}

Tween WinnerPreviewScreen::PopOutContinueButton() {
    return TweenLibrary::PopOut(continueButton, popDuration, overshoot);
}
