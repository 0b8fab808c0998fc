/*
 * Gives a button the set of state colours that belongs to its style. `SetStyle` looks the set up,
 * stores it and shows the current state's colour at once. Three of the sets are virtual, so a
 * subclass can change a palette and keep the lookup.
 */
#include "KorvelUtilities/UIKit/UIControls/UIButton.h"

#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "KorvelUtilities/EngineCore/ColorUtilities.h"

namespace KorvelUtilities::UIKit {

using EngineCore::ColorUtilities::Grey;
using Platform::ColorBlock;

void UIButton::SetStyle(UIButtonStyle style) {
    style_ = style;
    colors = ColoringPropertiesForStyle(style);
    JumpToStateColor();
}

void UIButton::Awake() {
    Button::Awake();
    // Runs on waking, so a style chosen before then gives way to the default.
    SetStyle(UIButtonStyle::Default);
}

ColorBlock UIButton::DefaultColors() const {
    return {.normal = Color::white,
            .highlighted = Grey(245),
            .pressed = Grey(200),
            .selected = Grey(245),
            .disabled = Grey(200).WithAlpha(0.5f)};
}

ColorBlock UIButton::DarkOverlayColors() const {
    return {.normal = Color::clear,
            .highlighted = Color::black.WithAlpha(0.1f),
            .pressed = Color::black.WithAlpha(0.2f),
            .selected = Color::clear,
            .disabled = Color::clear};
}

ColorBlock UIButton::ImageOverlayColors() const {
    // Transparent white rather than `Color::clear`, so that going to the highlighted colour
    // changes the opacity and leaves the hue white.
    return {.normal = Color::white.WithAlpha(0),
            .highlighted = Color::white.WithAlpha(0.7f),
            .pressed = Color::white,
            .selected = Color::clear,
            .disabled = Color::clear};
}

ColorBlock UIButton::IgnoreDisableColors() const {
    // Starts from the virtual `DefaultColors`, so a subclass's palette carries over; a disabled
    // button then looks just like a normal one.
    ColorBlock block = DefaultColors();
    block.selected = block.highlighted;
    block.disabled = block.normal;
    return block;
}

ColorBlock UIButton::ColoringPropertiesForStyle(UIButtonStyle style) const {
    switch (style) {
    case UIButtonStyle::Default:
        return DefaultColors();
    case UIButtonStyle::DarkOverlay:
        return DarkOverlayColors();
    case UIButtonStyle::ImageOverlay:
        return ImageOverlayColors();
    case UIButtonStyle::IgnoreDisable:
        return IgnoreDisableColors();
    }
    // Reached only by a value outside the enum, as each style returns above. A new style needs its
    // own case, or it ends here.
    throw Base::CaseShouldNotOccurException();
}

} // namespace KorvelUtilities::UIKit
