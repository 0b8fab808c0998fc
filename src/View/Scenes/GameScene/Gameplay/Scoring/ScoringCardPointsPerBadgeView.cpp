/*
 * Shows the point values of a scoring card in a strip, with ribbons hanging beneath them.
 * Initialize creates a fixed set of steps, and SetUp shows as many as there are values and marks
 * those already collected. UpdateCollectableRibbons then adds pulsing ribbons for what could be
 * collected next. SetUp stops the pulses and restores the layout, so collectable ribbons have to
 * be updated again after it.
 */
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardPointsPerBadgeView.h"

#include "Bundle/Images/Gameplay.h"
#include "KorvelUtilities/Base/System/Random.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/BlackRibbonsView.h"

#include <span>

namespace {

namespace Pictures = BundleAssets::Image::Gameplay;
namespace Colors = ThemeColor::Gameplay::ScoringCard;
using Step = ScoringCardPointsPerBadgeView::Step;

constexpr Vec2 separatorSize{3, 20};
constexpr Vec2 spacing{18, 2};
constexpr float stripHeight = separatorSize.y + BlackRibbonsView::ribbonSize.y + spacing.y;
constexpr float pointsHeight = 16;
constexpr Vec2 ribbonSize{20.38, 33.96};
/// Below the value that it stands for: a little lower for one that the painting in progress would add.
constexpr float collectedRibbonDrop = 3;
constexpr float collectableRibbonDrop = 10;
constexpr float pulseScale = 1.2f;

void HangUnderPoints(AnyNode node, const Step& step, float distance) {
    SetOffset(node, ReferencePoint::Top, ReferencePoint::Bottom, step.pointsText, {0, -distance});
}

/// Each ribbon has its own pace, so that several do not beat as one.
void StartPulsing(Step& step) {
    // A pulse that is already running is kept, so repeated updates do not make it start over.
    if (!step.pulse.isActive()) {
        const auto duration =
            static_cast<float>(std::max(0.5, KorvelUtilities::Base::Random::FromDevice().NextDouble()));
        step.pulse = Tweens::Scale(step.collectableRibbonImage, pulseScale, duration)
                         .SetEase(Ease::InOutSine)
                         .LoopBackAndForth();
    }
}

void StopPulsing(const Step& step) {
    step.pulse.Kill();
    // Killing the tween leaves the ribbon at whatever scale it had reached.
    step.collectableRibbonImage->node().SetScale(1);
}

} // namespace

// Measures how far a pulsing ribbon hangs below the strip, counting heights from the strip's
// bottom. The values end at 34.78 - 10 - 8 = 16.78, and the ribbon at 16.78 - 10 - 33.96 = -27.18.
// The pulse adds half of its 20% growth, about 3.4, so the reach is about 30.58.
float ScoringCardPointsPerBadgeView::ReachBelow() {
    // The values are centred on the separators, which stand at the strip's top.
    const float pointsBottom = stripHeight - separatorSize.y / 2 - pointsHeight / 2;
    const float ribbonBottom = pointsBottom - collectableRibbonDrop - ribbonSize.y;
    return (pulseScale - 1) * ribbonSize.y / 2 - ribbonBottom;
}

void ScoringCardPointsPerBadgeView::Initialize() {
    UIView::Initialize();
    varnelGroup->takesHits = false;

    for (int index = 0; index < maxNumberOfScores; ++index) {
        Step& step = steps_.at(index);
        // The first value has no separator before it, so its verticalLineImage stays null and has
        // to be checked for wherever it is used.
        if (index > 0) {
            step.verticalLineImage = UIObject::CreateImage(this, "Separator", Pictures::verticalLine, separatorSize);
        }
        step.pointsText =
            UIObject::CreateLabel(this, "Points", ThemeTextAttributes::Gameplay::Scoring::scoringCardPointsPerBadge);
        // The value at index n takes n + 1 ribbons.
        step.blackRibbonsView = UIObject::Create<BlackRibbonsView>(this, {}, {}, index + 1);
        step.collectableRibbonImage = UIObject::CreateImage(this, "Ribbon", Color::white, ribbonSize);
    }
    // Without values nothing is shown until the real data arrives.
    SetUp({}, std::nullopt, std::nullopt);
}

void ScoringCardPointsPerBadgeView::SetUp(const std::vector<int>& pointsPerBadge,
                                          std::optional<int> numberOfCollectedRibbons,
                                          std::optional<PointsBadgeType> pointsBadgeType) {
    StopAllAnimations();
    // There must be no more values than maxNumberOfScores, because this count later bounds the
    // span over steps_.
    numberOfScores_ = static_cast<int>(pointsPerBadge.size());

    for (int index = 0; index < maxNumberOfScores; ++index) {
        const Step& step = steps_.at(index);
        const bool exists = index < numberOfScores_;
        // With the values 2, 3 and 5 and two ribbons collected, the first two turn white over a
        // ribbon, while the third stays black over three small ones. A count above the number of
        // values simply reaches them all.
        const bool isReached = exists && index < numberOfCollectedRibbons.value_or(0);

        step.pointsText->SetActive(exists);
        step.pointsText->text = exists ? std::to_string(pointsPerBadge[index]) : std::string();
        step.pointsText->color = isReached ? Colors::descriptionWhite : Colors::descriptionBlack;
        step.blackRibbonsView->SetActive(exists && !isReached);
        step.collectableRibbonImage->SetActive(isReached);
        if (step.verticalLineImage) {
            step.verticalLineImage->SetActive(exists);
        }
        if (pointsBadgeType) {
            SetPicture(step.collectableRibbonImage, Pictures::RibbonImageForBadgeType(*pointsBadgeType));
        }
    }
    UpdateLayout();
}

void ScoringCardPointsPerBadgeView::UpdateLayout() {
    const std::span shownSteps(steps_.begin(), numberOfScores_);
    std::vector<Graphic*> row;
    for (const Step& step : shownSteps) {
        if (step.verticalLineImage) {
            row.push_back(step.verticalLineImage);
        }
        // The width has to fit the new text before the row is stacked, or the spacing would be
        // that of the old values.
        SetSize(step.pointsText, step.pointsText->preferredWidth(), pointsHeight);
        row.push_back(step.pointsText);
    }
    SetHeight(this, stripHeight);
    UILayout::StackToExpandHorizontally(row, this, spacing.x);
    for (const Graphic* item : row) {
        // Raises the items by (34.78 - 20) / 2 = 7.39 from the middle, which puts the separators
        // at the strip's top and leaves room for the small ribbons.
        item->node().SetLocalPosition({item->node().localPosition().x, (height() - separatorSize.y) / 2});
    }
    for (const Step& step : shownSteps) {
        HangUnderPoints(step.blackRibbonsView, step, spacing.y);
        // This also brings back ribbons that UpdateCollectableRibbons had hung lower.
        HangUnderPoints(step.collectableRibbonImage, step, collectedRibbonDrop);
    }
}

void ScoringCardPointsPerBadgeView::UpdateCollectableRibbons(int numberOfCollectedRibbons,
                                                             int numberOfRibbonsToCollect) {
    // Starts after the collected ribbons, which keep their look, so the count should match the one
    // given to SetUp. With four values, one collected and two to collect, indices 1 and 2 pulse
    // and index 3 is hidden.
    for (int index = numberOfCollectedRibbons; index < numberOfScores_; ++index) {
        Step& step = steps_.at(index);
        const bool wouldBeReached = index < numberOfCollectedRibbons + numberOfRibbonsToCollect;
        step.collectableRibbonImage->SetActive(wouldBeReached);
        HangUnderPoints(step.collectableRibbonImage, step, collectableRibbonDrop);
        if (wouldBeReached) {
            StartPulsing(step);
        } else {
            StopPulsing(step);
        }
    }
}

void ScoringCardPointsPerBadgeView::StopAllAnimations() {
    // Covers the hidden steps as well. The ribbons stay as visible as they were, at their normal
    // size.
    std::ranges::for_each(steps_, StopPulsing);
}
