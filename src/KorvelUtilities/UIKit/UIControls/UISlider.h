#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIElement.h"
#include "Platform/Scene/Image.h"
#include "Platform/Scene/Slider.h"

namespace KorvelUtilities::UIKit {

/// A bar with a handle, from 0 to 1. The fill keeps the bar's full width and is revealed, so it never stretches.
class UISlider : public UIElement {
public:
    void Initialize() override;

    float value() const { return slider->value(); }
    void SetValue(float value) { slider->SetValue(value); }

    /// Also for changes from code.
    Observable<Unit> valueChanged() const { return slider->valueChanged().AsUnit(); }

    float progressHeight() const { return progressHeight_; }
    void SetProgressHeight(float height);
    float handleWidth() const { return handleWidth_; }
    void SetHandleWidth(float width);

    /// Call it after resizing the slider.
    void UpdateLayout();

    Platform::Slider* slider = nullptr;
    Platform::Image* progressBackgroundImage = nullptr;
    Platform::Image* progressFillImage = nullptr;
    Platform::Image* handleImage = nullptr;
    UIElement* fillArea = nullptr;
    UIElement* handleSlideArea = nullptr;

protected:
    virtual void UpdateHandleLayout();

private:
    void UpdateProgressWidth();
    void UpdateProgressHeight();

    float progressHeight_ = 12;
    float handleWidth_ = 20;
};

} // namespace KorvelUtilities::UIKit
