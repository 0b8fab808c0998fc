/*
 * Gathers the pictures that buttons are made of: references to shared icons, the plates behind
 * them, and the functions that choose among both by style. The lookups return a BundleImage by
 * value, so the caller gets a copy of the catalogue's record.
 */
#pragma once

#include "Bundle/ControlStyles.h"
#include "Bundle/Images/Icons.h"
#include "Bundle/Images/Picture.h"

namespace BundleAssets::Image::Controls {

// These references let the lookups in Controls.cpp use the icons without naming Icons. Each is the
// very record defined there, so a change in Icons reaches the buttons too.
inline constexpr const BundleImage& editIcon = Icons::editIcon;
inline constexpr const BundleImage& undoIcon = Icons::undoIcon;
inline constexpr const BundleImage& menuIcon = Icons::menuIcon;
// The names in Icons don't tell the direction; here arrowIcon_2 is the right arrow and arrowIcon_3
// the left.
inline constexpr const BundleImage& arrowRightIcon = Icons::arrowIcon_2;
inline constexpr const BundleImage& arrowLeftIcon = Icons::arrowIcon_3;
inline constexpr const BundleImage& refreshIcon = Icons::refreshIcon;
inline constexpr const BundleImage& backIcon = Icons::backIcon;
inline constexpr const BundleImage& xIcon_2 = Icons::xIcon_2;

inline constexpr auto changeBackgroundButtonBg = Picture(Folder::controls + "ChangeBackground_bg");
// The only plate here that is given shadowInsets; the empty braces fill the argument before it.
inline constexpr auto blueButtonBackground_small = Picture(Folder::controls + "Blue_bg_small", {}, shadowInsets);
inline constexpr auto blueButtonBackground_big = Picture(Folder::controls + "Blue_bg_big");
inline constexpr auto redButtonBackground_big = Picture(Folder::controls + "Red_bg_big");
inline constexpr auto whiteButtonBackground = Picture(Folder::controls + "White_bg");
inline constexpr auto purpleButtonBackground = Picture(Folder::controls + "Purple_bg");
inline constexpr auto greenButtonBackground = Picture(Folder::controls + "Green_bg");
inline constexpr auto burgundyButtonBackground_big = Picture(Folder::controls + "Burgundy_bg_big");
inline constexpr auto burgundyButtonBackground_small = Picture(Folder::controls + "Burgundy_bg_small");
inline constexpr auto pinkButtonBackground = Picture(Folder::controls + "Pink_bg");
inline constexpr auto pinkButtonBackground_small = Picture(Folder::controls + "Pink_bg_small");

// These throw CaseShouldNotOccurException for the styles that have no picture: DarkBlue and NoIcon.
BundleImage ActionButtonBackground(ActionButtonColorStyle colorStyle, ActionButtonSize size);
BundleImage ActionButtonIconImage(ActionButtonIconStyle iconStyle);
BundleImage MenuButtonIconImage(MainMenuButtonIconStyle iconStyle);

} // namespace BundleAssets::Image::Controls
