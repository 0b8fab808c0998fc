/*
 * Shows a number on a disc that fills the view, and starts with the plain background and without
 * taking taps.
 */
#include "View/Scenes/GameScene/Gameplay/ArtCard/ScoreView.h"

#include "Bundle/Images/Gameplay.h"

void ScoreView::Initialize() {
    UIView::Initialize();
    varnelGroup->takesHits = false;

    backgroundImage = UIObject::CreateImage(this, "Background");
    AnchorToStretchInParent(backgroundImage);
    SetBackground(std::nullopt);

    scoreText = UIObject::CreateLabel(this, "Score", ThemeTextAttributes::Hud::scoreText, ThemeColor::Hud::scoreText,
                                      TextAlignment::Midline);
    scoreText->wraps = false;
    scoreText->maxNarrowingPercent = 20;
}

void ScoreView::SetBackground(std::optional<PointsBadgeType> pointsBadgeType) {
    SetPicture(backgroundImage, BundleAssets::Image::Gameplay::ScoreBackgroundForBadgeType(pointsBadgeType));
}

void ScoreView::SetNumber(int newScore) {
    const float rectScale = height() / defaultSize.y;
    scoreText->text = std::to_string(newScore);
    EnableAutoSize(scoreText, 45 * rectScale, ThemeTextAttributes::Hud::scoreText.size * rectScale);
    SetSize(scoreText, 0.8f * width(), height());
}
