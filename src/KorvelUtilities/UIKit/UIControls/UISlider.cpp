/*
 * Assembles a slider from a track, a masked fill and a handle, and keeps their sizes in step with
 * the bar. Width, progress height and handle width are laid out separately, so a setter redoes
 * only its own part, and `UpdateLayout` redoes them all.
 */
#include "KorvelUtilities/UIKit/UIControls/UISlider.h"

#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"
#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"
#include "Platform/Scene/Mask.h"

namespace KorvelUtilities::UIKit {

using Platform::ImageType;

void UISlider::Initialize() {
    progressBackgroundImage = UIObject::CreateImage(this, "ProgressBackground");
    progressBackgroundImage->type = ImageType::Sliced;

    fillArea = UIObject::Create(this, "FillArea");
    fillArea->node().AddComponent<Platform::Mask>();
    progressFillImage = UIObject::CreateImage(fillArea, "Fill");
    progressFillImage->type = ImageType::Sliced;

    handleSlideArea = UIObject::Create(this, "HandleSlideArea");
    handleImage = UIObject::CreateImage(handleSlideArea, "Handle");
    handleImage->type = ImageType::KeepAspect;

    slider = node().AddComponent<Platform::Slider>();
    // The slider drives the mask and not the fill image. At 0.25 on a bar of 400, the mask shows
    // the left 100 of an image that stays 400 wide.
    slider->SetFill(fillArea);
    slider->SetHandle(handleImage);
    slider->targetGraphic = handleImage;
    // Comes last because it touches every child made above. It also calls the virtual
    // `UpdateHandleLayout`, so an override runs during `Initialize` and cannot count on anything
    // set up later.
    UpdateLayout();
}

void UISlider::SetProgressHeight(float height) {
    progressHeight_ = height;
    UpdateProgressHeight();
}

void UISlider::SetHandleWidth(float width) {
    handleWidth_ = width;
    UpdateHandleLayout();
}

void UISlider::UpdateLayout() {
    UpdateHandleLayout();
    UpdateProgressWidth();
    UpdateProgressHeight();
}

void UISlider::UpdateHandleLayout() {
    SetSize(handleSlideArea, size());
    AnchorTo(handleSlideArea, ReferencePoint::Center);
    SetWidth(handleImage, handleWidth_);
    SetAnchoredPosition(handleImage, {});
}

void UISlider::UpdateProgressWidth() {
    SetWidth(progressBackgroundImage, width());
    AnchorTo(progressBackgroundImage, ReferencePoint::Left, {}, /*adjustPivot=*/true);
    // The mask grows from its left edge, where the fill image is anchored too, so the image stays
    // put as more of it shows.
    SetPivot(fillArea, ReferencePoint::Left);
    SetWidth(progressFillImage, width());
    AnchorTo(progressFillImage, ReferencePoint::Left);
}

void UISlider::UpdateProgressHeight() {
    SetHeight(progressFillImage, progressHeight_);
    SetHeight(progressBackgroundImage, progressHeight_);
}

} // namespace KorvelUtilities::UIKit
