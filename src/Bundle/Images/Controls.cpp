/*
 * Turns a button's style into its picture with one switch for each enum, reading the constants of
 * Controls.h and keeping no state. A style without a picture leaves its switch and reaches the
 * throw at the end, so callers must deal with DarkBlue and NoIcon before they ask.
 */
#include "Bundle/Images/Controls.h"

#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"

namespace BundleAssets::Image::Controls {

using KorvelUtilities::Base::CaseShouldNotOccurException;

BundleImage ActionButtonBackground(ActionButtonColorStyle colorStyle, ActionButtonSize size) {
    // Only Blue, Burgundy and Pink have a plate for each size. Red, Purple and Green give the same
    // one for both, so a small red button gets redButtonBackground_big.
    const bool isBig = size == ActionButtonSize::Big;
    switch (colorStyle) {
    case ActionButtonColorStyle::Blue:
        return isBig ? blueButtonBackground_big : blueButtonBackground_small;
    case ActionButtonColorStyle::Red:
        return redButtonBackground_big;
    case ActionButtonColorStyle::Purple:
        return purpleButtonBackground;
    case ActionButtonColorStyle::Green:
        return greenButtonBackground;
    case ActionButtonColorStyle::Burgundy:
        return isBig ? burgundyButtonBackground_big : burgundyButtonBackground_small;
    case ActionButtonColorStyle::Pink:
        // The plate without a suffix is the big one here.
        return isBig ? pinkButtonBackground : pinkButtonBackground_small;
    case ActionButtonColorStyle::DarkBlue:
        break;
    }
    // The switch has no default, which lets compilers warn of a style that was forgotten.
    throw CaseShouldNotOccurException();
}

BundleImage ActionButtonIconImage(ActionButtonIconStyle iconStyle) {
    switch (iconStyle) {
    case ActionButtonIconStyle::Undo:
        return undoIcon;
    case ActionButtonIconStyle::Menu:
        return menuIcon;
    case ActionButtonIconStyle::ArrowRight:
        return arrowRightIcon;
    case ActionButtonIconStyle::ArrowLeft:
        return arrowLeftIcon;
    case ActionButtonIconStyle::X:
        return xIcon_2;
    case ActionButtonIconStyle::NoIcon:
        break;
    }
    throw CaseShouldNotOccurException();
}

BundleImage MenuButtonIconImage(MainMenuButtonIconStyle iconStyle) {
    switch (iconStyle) {
    case MainMenuButtonIconStyle::Refresh:
        return refreshIcon;
    case MainMenuButtonIconStyle::Back:
        return backIcon;
    // Exit shares its cross with the X style of action buttons.
    case MainMenuButtonIconStyle::Exit:
        return xIcon_2;
    case MainMenuButtonIconStyle::NoIcon:
        break;
    }
    throw CaseShouldNotOccurException();
}

} // namespace BundleAssets::Image::Controls
