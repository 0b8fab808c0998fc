#pragma once

#include "View/Scenes/UIControls/CheckboxView.h"

/// A tick or a cross.
class MainMenuCheckboxView : public CheckboxView {
public:
    void Initialize() override;

private:
    void UpdateMark() override;
};
