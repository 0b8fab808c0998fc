#pragma once

#include "View/Scenes/MainMenuScene/Controls/MainMenuCheckboxView.h"
#include "View/Scenes/MainMenuScene/Controls/SettingsRow.h"

/// A titled row with a checkbox. Size it before `SetUp`, which lays it out.
class CheckboxItemView : public SettingsRow {
public:
    void Initialize() override;
    void SetUp(std::string title);

    Observable<Unit> checkmarkButtonTapped() const { return checkboxView->tapped(); }
    void SetCheckboxImage(bool isChecked) { checkboxView->SetChecked(isChecked); }

    MainMenuCheckboxView* checkboxView = nullptr;

private:
    Image* verticalLine_ = nullptr;
};
