#pragma once

#include "View/Scenes/UIControls/CheckboxView.h"

/// A box with a tick, as the game scene draws it.
class InGameCheckboxView : public CheckboxView {
public:
    void Initialize() override;

private:
    void UpdateMark() override { checkmarkImage->SetActive(isChecked()); }
};
