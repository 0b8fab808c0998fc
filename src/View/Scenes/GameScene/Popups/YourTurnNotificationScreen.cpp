/*
 * Builds the plate, fits it to its text and slides it in and out. Assembly records the plate's
 * resting place once and parks it above; each showing then moves between those two positions.
 */
#include "View/Scenes/GameScene/Popups/YourTurnNotificationScreen.h"

#include "Bundle/Images/Backgrounds.h"

namespace {

constexpr Vec2 smallestPlate{380, 70};
constexpr float stepDuration = 0.3f;
constexpr float screenMargin = 40;

} // namespace

void YourTurnNotificationScreen::AssembleView() {
    contentContainer_ = UIObject::Create<UIView>(view, "Content", smallestPlate);
    contentContainer_->varnelGroup->takesHits = false;
    AnchorToStretchInParent(
        UIObject::CreateSlicedImage(contentContainer_, "Background", BundleAssets::Image::Popup::yourTurnBackground));
    titleText_ = UIObject::CreateLabel(contentContainer_, "Title", ThemeTextAttributes::Popup::yourTurnNotification,
                                       ThemeColor::Popup::yourTurnNotificationText);
    FitInBox(titleText_, 0.6f * titleText_->fontSize);

    AnchorTo(contentContainer_, ReferencePoint::Top, {0, -60}, /*adjustPivot=*/true);
    // Read after the anchoring and before the plate is moved away, since both ends of the slide
    // are derived from it.
    laidOutPosition_ = contentContainer_->node().localPosition();
    contentContainer_->node().SetLocalPosition(hiddenPosition());
}

void YourTurnNotificationScreen::SetNotificationText(std::string text) {
    // A long name shrinks the title and then cuts it, so that the plate stays on the screen.
    constexpr float plateMargin = 150;
    // In a view 800 wide the title gets at most 800 - 150 - 80 = 570. The plate is then 720 wide,
    // with 40 free on each side.
    const float widest = view->width() - plateMargin - 2 * screenMargin;
    titleText_->text = std::move(text);
    SetSize(titleText_, std::min(titleText_->preferredWidth(), widest), 26);
    // A title 100 wide would need only 250, so the plate keeps its minimum of 380.
    SetWidth(contentContainer_, std::max(smallestPlate.x, titleText_->width() + plateMargin));
}

Tween YourTurnNotificationScreen::AnimateDropAndHide() {
    // A quick next turn takes over from wherever the plate is, so that the last turn's exit cannot cut it short.
    showing_.Kill();
    // A showing killed in the middle of its shake leaves the plate tilted.
    contentContainer_->node().rotation = 0;

    // Drop, shake, pause and exit take 0.3 + 0.3 + 1 + 0.3 = 1.9 seconds.
    showing_ = Sequence(view)
                   .Append(Tweens::MoveLocal(contentContainer_, laidOutPosition_, stepDuration).SetEase(Ease::OutCubic))
                   .Append(TweenLibrary::ShakeZRotation(contentContainer_, 12, stepDuration))
                   .AppendInterval(1)
                   .Append(Tweens::MoveLocal(contentContainer_, hiddenPosition(), stepDuration).SetEase(Ease::InCubic));
    return showing_;
}

Vec2 YourTurnNotificationScreen::hiddenPosition() const {
    return laidOutPosition_ + Vec2(0, view->height() / 2);
}
