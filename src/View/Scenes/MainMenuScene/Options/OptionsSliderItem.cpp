/*
 * Turns the slider's raw values into one stream of whole percentages, which drives both the label
 * and the optional click. `Initialize` must come first, as it creates the slider and the label.
 * `SetUp` adds subscriptions that last as long as the item, so it is meant to be called once.
 */
#include "View/Scenes/MainMenuScene/Options/OptionsSliderItem.h"

#include "Bundle/Images/MainMenu.h"
#include "KorvelUtilities/UIKit/UIControls/UISlider.h"

#include <cmath>

void OptionsSliderItem::Initialize() {
    SettingsRow::Initialize();
    const float handleSide = VarnelSettings::hasExtraVerticalSpace() ? 38 : 44;
    slider_ = UIObject::Create<UISlider>(this, "Slider", {250, handleSide});
    slider_->SetProgressHeight(height() - 3);
    slider_->SetHandleWidth(handleSide);
    slider_->progressBackgroundImage->color = Color::clear;
    slider_->progressFillImage->color = ThemeColor::pink;
    SetPicture(slider_->handleImage, BundleAssets::Image::MainMenu::sliderKnob);

    valueText_ = UIObject::CreateLabel(this, "Value", ThemeTextAttributes::MainMenu::optionsText(),
                                       ThemeColor::burgundy, TextAlignment::Right);
    SetSize(valueText_, 70, 24);
    AnchorTo(valueText_, ReferencePoint::Right, {-10, 0});
}

void OptionsSliderItem::SetUp(float initialValue, bool playSoundWhileSliding) {
    // Must precede the stream below, which starts with the slider's value at this moment.
    slider_->SetValue(initialValue);
    // Movements within one percent are dropped: 0.496 and 0.504 both round to 50, so neither the
    // label nor the click reacts twice.
    const auto percentage = sliderValueChanged()
                                .StartWith(slider_->value())
                                .Select([](float value) { return std::lrint(value * 100); })
                                .DistinctUntilChanged();
    percentage.Subscribe(this, [this](long shown) { valueText_->text = fmt::format("{}%", shown); });

    // `Skip` drops the starting value, so setting up makes no sound. `ThrottleFirst` then lets
    // through at most one click in 0.06 seconds.
    if (playSoundWhileSliding) {
        // A frame late, so that the click has the new volume.
        percentage.Skip(1).ThrottleFirst(0.06).DelayOneFrame().Subscribe(
            this, [] { AudioController::PlayEffect(BundleAssets::Sound::click); });
    }
}

// These are the unrounded values, including changes too small to alter the label.
Observable<float> OptionsSliderItem::sliderValueChanged() const {
    return slider_->slider->valueChanged();
}
