/*
 * Lays out a player's result as a sum: paintings on top, ribbons below them, the points under each
 * ribbon, and the total with the inspiration tokens to the right. Initialize builds all views
 * empty, each placed relative to an earlier one, so the order of its steps matters. SetUp then
 * only writes values into these views and creates nothing.
 */
#include "View/Scenes/GameScene/GameEnd/PlayerScoringSheetView.h"

#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Gameplay/Painting/RibbonViews.h"

namespace {

/// Room for a plus sign.
constexpr float termsSpacing = 35;

/// The ribbons stand left of the middle, since more of the sum follows them than precedes them.
constexpr float ribbonsShift = 50;

} // namespace

void PlayerScoringSheetView::Initialize() {
    UIView::Initialize();
    const float paintingsShare = VarnelSettings::hasExtraVerticalSpace() ? 0.48f : 0.55f;
    const Vec2 paintingsSize = PlayerPaintingsView::SizeToFit(paintingsShare * height(), 100, 0.85f * width());
    // Splits what a fifth of the height and the paintings leave over. At a height of 1000 with
    // paintings 480 high, 320 remains: a quarter, 80, goes above the paintings and a fifth, 64,
    // between them and the ribbons.
    const float freeHeight = 0.8f * height() - paintingsSize.y;

    playerPaintingsView = UIObject::Create<PlayerPaintingsView>(this, {}, paintingsSize);
    AnchorTo(playerPaintingsView, ReferencePoint::Top, {0, -0.25f * freeHeight});

    // The points hang from the ribbons, and the total is placed by the ribbons' container, so the
    // ribbons have to exist first.
    CreateRibbons(0.2f * freeHeight);
    CreatePoints();
    CreateTotal();
}

void PlayerScoringSheetView::CreateRibbons(float distanceFromPaintings) {
    ribbonsContainer_ = UIObject::Create(this, "Ribbons");
    // Paintings 1000 wide give (400 - 80) / 5 = 64.
    ribbonScoreViews = CreateRibbonViews(ribbonsContainer_, (0.4f * playerPaintingsView->width() - 80) / 5);

    // The container starts with the size of one ribbon, which gives it the right height before the
    // stacking widens it.
    MatchSize(ribbonsContainer_, ribbonScoreViews.at(PointsBadgeType::Red));
    UILayout::StackToExpandHorizontally(ribbonScoreViews.values(), ribbonsContainer_, termsSpacing);
    SetOffset(ribbonsContainer_, ReferencePoint::Top, ReferencePoint::Bottom, playerPaintingsView,
              {-ribbonsShift, -distanceFromPaintings});
}

void PlayerScoringSheetView::CreatePoints() {
    for (const auto& [badgeType, ribbon] : ribbonScoreViews) {
        auto* points = UIObject::Create<ScoreView>(this, "Points", Vec2::Uniform(ribbon->width()));
        points->SetBackground(badgeType);
        SetOffset(points, ReferencePoint::Top, ReferencePoint::Bottom, ribbon, {0, -20});
        scoreViews[badgeType] = points;

        // The silver term gets no plus, because CreateTotal puts the equals sign at that end of
        // the row.
        if (badgeType != PointsBadgeType::Silver) {
            CreatePlusAfter(points);
        }
    }
}

void PlayerScoringSheetView::CreateTotal() {
    auto* total =
        CreateTerm("Total", ThemeTextAttributes::Gameplay::totalText, Texts::Value(Texts::UI::Gameplay::totalText));
    // Half of the width beside the ribbons, less their shift to the left. With a sheet 1000 wide
    // and ribbons 400 wide, this is 300 - 50 = 250.
    const float roomLeftOfRibbons = (width() - ribbonsContainer_->width()) / 2 - ribbonsShift;
    // Shrinks a long translation but doesn't enlarge a short one. With room for 250, a label 410
    // wide gets the factor 205 / 410 = 0.5.
    total->fontSize *= std::min(1.f, (roomLeftOfRibbons - 45) / total->width());
    // The smaller font changes the preferred width, so the width from CreateTerm has to be set
    // anew before the label is aligned by its right edge.
    SetWidth(total, total->preferredWidth());
    SetOffset(total, ReferencePoint::TopRight, ReferencePoint::BottomLeft, ribbonsContainer_, {-20, 5});

    auto* equals = CreateTerm("Equals", ThemeTextAttributes::Gameplay::equalsText, "=");
    SetOffset(equals, ReferencePoint::TopLeft, ReferencePoint::BottomRight, ribbonsContainer_, {10, 5});

    totalScoreView = UIObject::Create<ScoreView>(this, "Total Score", {70, 70});
    SetOffset(totalScoreView, ReferencePoint::Left, ReferencePoint::Right, equals, {10, 0});

    auto* plus = CreatePlusAfter(totalScoreView);
    inspirationTokenView = UIObject::Create<InspirationTokenView>(this, {}, InspirationTokenView::defaultSize);
    SetOffset(inspirationTokenView, ReferencePoint::Left, ReferencePoint::Right, plus, {5, 0});
}

Label* PlayerScoringSheetView::CreateTerm(std::string name, const TextAttributes& style, std::string text) {
    auto* label = UIObject::CreateLabel(this, std::move(name), style, ThemeColor::Gameplay::totalText,
                                        TextAlignment::Center, std::move(text));
    // The box hugs the text, so offsets from its left or right edge are distances from the visible
    // word or sign.
    SetSize(label, label->preferredWidth(), 40);
    return label;
}

Label* PlayerScoringSheetView::CreatePlusAfter(AnyNode term) {
    auto* plus = CreateTerm("Plus", ThemeTextAttributes::Gameplay::plusText, "+");
    plus->alignment = TextAlignment::Midline;
    // Half the spacing, 17.5, puts the sign midway between two terms. This works under the ribbons
    // because the points are as wide as their ribbon.
    SetOffset(plus, ReferencePoint::Center, ReferencePoint::Right, term, {termsSpacing / 2, 0});
    return plus;
}

void PlayerScoringSheetView::SetUp(const PlayerFinalScoringData& data) {
    playerPaintingsView->SetUp(data.paintingsData);
    // Badge types without an entry in the player's data keep what their views already show.
    for (const auto& [badgeType, earned] : data.playerData.badgesDataForPlayer) {
        ribbonScoreViews.at(badgeType)->SetUp(badgeType, earned.ribbons, RibbonScoreView::ScorePosition::Left);
        scoreViews.at(badgeType)->SetNumber(earned.points);
    }
    // The total comes from the player's data and is not added up here from the points.
    totalScoreView->SetNumber(data.playerData.score);
    inspirationTokenView->SetNumber(data.playerData.inspirationTokens);
}
