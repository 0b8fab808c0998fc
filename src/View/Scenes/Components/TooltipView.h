#pragma once

#include "View/UIKit.h"

/// A short note on a plate that fits it.
class TooltipView : public UIView {
public:
    void Initialize() override;

    void SetText(std::string text);
    void Show();
    void Hide() { SetActive(false); }

private:
    Label* text_ = nullptr;
};
