/*
 * Builds a tap target with the mark inside it and keeps the checked state, whose look is left to
 * subclasses.
 */
#include "View/Scenes/UIControls/CheckboxView.h"

Vec2 CheckboxView::defaultSize() {
    return Vec2::Uniform(VarnelSettings::hasExtraVerticalSpace() ? 20 : 22);
}

void CheckboxView::Initialize() {
    UIView::Initialize();
    // The view must have its size by now: a height of 20 gives a tap area of 50 by 50.
    const Vec2 tapArea = Vec2::Uniform(std::max(height(), 50.f));
    auto* target = UIObject::CreateWithComponent<GraphicRaycastTarget>(this, "Button", tapArea);

    checkmarkImage = UIObject::CreateImage(target, "Checkmark", Color::white, size());
    checkmarkImage->type = ImageType::KeepAspect;

    checkmarkButton = target->node().AddComponent<BasicButton>();
    checkmarkButton->targetGraphic = checkmarkImage;
}

void CheckboxView::SetChecked(bool isChecked) {
    isChecked_ = isChecked;
    UpdateMark();
}
