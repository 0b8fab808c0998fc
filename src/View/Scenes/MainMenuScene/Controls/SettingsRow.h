#pragma once

#include "View/UIKit.h"

/// A strip with a title at its left end, and room for a control.
class SettingsRow : public UIView {
public:
    void Initialize() override;

protected:
    /// A title that is wider shrinks.
    void SetTitle(std::string title, float titleWidth);
    void SetTitleWidth(float titleWidth);

    /// What the title needs at its full size.
    float titlePreferredWidth() const;

private:
    Label* titleText_ = nullptr;
};
