#pragma once

#include "View/Scenes/UIControls/BasicButton.h"

/// A dropdown's present value, on the button that opens its list.
class DropdownSelectedValueView : public UIView {
public:
    /// Also the size of a row of the list.
    static Vec2 defaultSize();

    void Initialize() override;
    void SetSelectedItemText(std::string text) { selectedItemText_->text = std::move(text); }

    Observable<Unit> tapped() const { return button_->tapped(); }

private:
    Label* selectedItemText_ = nullptr;
    BasicButton* button_ = nullptr;
};
