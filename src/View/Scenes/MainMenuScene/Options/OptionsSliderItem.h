#pragma once

#include "View/Scenes/MainMenuScene/Controls/SettingsRow.h"

namespace KorvelUtilities::UIKit {
class UISlider;
}

/// A volume: a titled slider from 0 to 1, with its percentage.
class OptionsSliderItem : public SettingsRow {
public:
    void Initialize() override;
    void SetTitle(std::string title) { SettingsRow::SetTitle(std::move(title), 90); }
    void SetUp(float initialValue, bool playSoundWhileSliding);

    Observable<float> sliderValueChanged() const;

private:
    UISlider* slider_ = nullptr;
    Label* valueText_ = nullptr;
};
