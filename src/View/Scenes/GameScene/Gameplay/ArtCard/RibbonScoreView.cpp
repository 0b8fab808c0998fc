/*
 * Draws a ribbon with a count at one of its top corners, inside a container of the default size
 * that `SetUp` scales to the view's height.
 */
#include "View/Scenes/GameScene/Gameplay/ArtCard/RibbonScoreView.h"

#include "Bundle/Images/Gameplay.h"

void RibbonScoreView::Initialize() {
    UIView::Initialize();
    container_ = UIObject::Create(this, "Container", defaultSize);
    ribbonImage = UIObject::CreateImage(container_, "Ribbon", Color::white, defaultSize);
    scoreText = UIObject::CreateLabel(container_, "Ribbon Count", ThemeTextAttributes::Gameplay::ribbonScoreText,
                                      ThemeColor::Gameplay::ribbonScoreText, TextAlignment::Midline);
}

void RibbonScoreView::SetUp(PointsBadgeType badgeType, int score, ScorePosition scorePosition) {
    ribbonType_ = badgeType;
    SetPicture(ribbonImage, BundleAssets::Image::Gameplay::RibbonImageForBadgeType(badgeType));
    // Comes before the anchoring, as it gives the text the width by which it is placed.
    SetScore(score);

    if (scorePosition == ScorePosition::Left) {
        AnchorTo(scoreText, ReferencePoint::TopLeft, {-18, -5});
    } else {
        AnchorTo(scoreText, ReferencePoint::TopRight, {18, -5});
    }
    // A view 101.02 high doubles the container, ribbon and count alike, since 101.02 / 50.51 = 2.
    container_->node().SetScale(height() / defaultSize.y);
}

void RibbonScoreView::SetScore(int score) {
    score_ = score;
    scoreText->text = std::to_string(score);
    // The width is measured from the new text, so the text must be set first.
    SetSize(scoreText, scoreText->preferredWidth(), 20);
}

Tween RibbonScoreView::AnimateContent(bool shouldPopOut, float duration) {
    constexpr float overshoot = 4;
    const auto animate = [&](AnyNode part) {
        return shouldPopOut ? TweenLibrary::PopOut(part, duration, overshoot)
                            : TweenLibrary::SinkIn(part, duration, overshoot);
    };
    // Joined, not appended, so ribbon and count move together and the whole takes one `duration`.
    return Sequence(this).Append(animate(ribbonImage)).Join(animate(scoreText));
}

// Switches the two parts and leaves the view's own node active.
void RibbonScoreView::SetViewActive(bool active) {
    ribbonImage->SetActive(active);
    scoreText->SetActive(active);
}
