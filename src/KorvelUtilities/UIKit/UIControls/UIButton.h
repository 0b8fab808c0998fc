#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "Platform/Scene/Button.h"

namespace KorvelUtilities::UIKit {

enum class UIButtonStyle { Default, DarkOverlay, ImageOverlay, IgnoreDisable };

/// A tap target that tints its node's graphic in one of a few styles.
class UIButton : public Platform::Button {
public:
    UIButtonStyle style() const { return style_; }

    /// Recolours at once, without a fade.
    void SetStyle(UIButtonStyle style);

protected:
    void Awake() override;

    virtual Platform::ColorBlock DefaultColors() const;
    virtual Platform::ColorBlock DarkOverlayColors() const;
    virtual Platform::ColorBlock ImageOverlayColors() const;

private:
    Platform::ColorBlock IgnoreDisableColors() const;
    Platform::ColorBlock ColoringPropertiesForStyle(UIButtonStyle style) const;

    UIButtonStyle style_ = UIButtonStyle::Default;
};

} // namespace KorvelUtilities::UIKit
