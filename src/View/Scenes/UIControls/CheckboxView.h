#pragma once

#include "View/Scenes/UIControls/BasicButton.h"

/// A small mark inside a tap area that fits a finger. A tap only reports: the owner answers with `SetChecked`.
class CheckboxView : public UIView {
public:
    static Vec2 defaultSize();

    void Initialize() override;

    Observable<Unit> tapped() const { return checkmarkButton->tapped(); }

    bool isChecked() const { return isChecked_; }
    void SetChecked(bool isChecked);

    Image* checkmarkImage = nullptr;
    BasicButton* checkmarkButton = nullptr;

protected:
    virtual void UpdateMark() = 0;

private:
    bool isChecked_ = false;
};
