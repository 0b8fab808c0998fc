/*
 * Names the plates drawn behind popups, tooltips, notifications and other views, each as a
 * compile-time record made from the backgrounds folder and a file name. Some names are references
 * to a plate defined earlier, so that a view can use a name of its own for a shared picture.
 * Background therefore has to stay ahead of the namespaces that refer to it.
 */
#pragma once

#include "Bundle/Images/Picture.h"

/// General-purpose plates. A name gives the colour, the corner radius and the corners it applies to.
namespace BundleAssets::Image::Background {

inline constexpr auto white_cornerRadius_2 = Picture(Folder::backgrounds + "White_2");
inline constexpr auto white_cornerRadius_5 = Picture(Folder::backgrounds + "White_5");
inline constexpr auto white_cornerRadius_10 = Picture(Folder::backgrounds + "White_10");
// The corners in the name stand for a side in the file name: tl_bl is "_left", tl_tr is "_top" and
// tr_br is "_right".
inline constexpr auto white_cornerRadius_11_tl_bl = Picture(Folder::backgrounds + "White_11_left");
inline constexpr auto white_cornerRadius_11_tl_tr = Picture(Folder::backgrounds + "White_11_top");
inline constexpr auto white_cornerRadius_12_light_green_border = Picture(Folder::backgrounds + "White_12_green_border");
inline constexpr auto white_cornerRadius_15 = Picture(Folder::backgrounds + "White_15");
inline constexpr auto white_frame_15 = Picture(Folder::backgrounds + "White_frame_15");
inline constexpr auto burgundy_frame_15_light_border = Picture(Folder::backgrounds + "Burgundy_frame_15");
inline constexpr auto blue_white_border = Picture(Folder::backgrounds + "Blue_bordered");
inline constexpr auto blue_cornerRadius_15_tl_bl_white_border = Picture(Folder::backgrounds + "Blue_bordered_left");
inline constexpr auto blue_cornerRadius_15_tr_br_white_border = Picture(Folder::backgrounds + "Blue_bordered_right");
inline constexpr auto orange_cornerRadius_15_tl_bl_white_border = Picture(Folder::backgrounds + "Orange_bordered_left");
inline constexpr auto orange_cornerRadius_15_tr_br_white_border =
    Picture(Folder::backgrounds + "Orange_bordered_right");
inline constexpr auto orange_white_border = Picture(Folder::backgrounds + "Orange_bordered");
// Gives Picture two more arguments after the path, as menuOptionsViewBackground does. The other
// plates here leave them at their defaults.
inline constexpr auto purple_big = Picture(Folder::backgrounds + "Purple_big_bg", {1295, 630}, {0, -32, 0, 26});

} // namespace BundleAssets::Image::Background

namespace BundleAssets::Image::Popup {

inline constexpr auto yourTurnBackground = Picture(Folder::backgrounds + "YourTurnBackground");
// A reference and not a second record: a change to purple_big shows here at once, and the
// catalogue's listing names the picture only under Background.
inline constexpr const BundleImage& background = Background::purple_big;
inline constexpr auto menuOptionsViewBackground =
    Picture(Folder::backgrounds + "Purple_small_bg", {605, 612}, {0, 32, 0, 26});
inline constexpr auto mainMenuBackground = Picture(Folder::backgrounds + "MainMenuLightBackground");
inline constexpr auto titleBackground = Picture(Folder::backgrounds + "WhiteTitleBackground");
inline constexpr auto contentBackground = Picture(Folder::backgrounds + "PopupContentBackground");

} // namespace BundleAssets::Image::Popup

namespace BundleAssets::Image::Hud {

// Shares the white plate with radius 15, so a change to that plate also changes this mask.
inline constexpr const BundleImage& backgroundGradientMask = Background::white_cornerRadius_15;

} // namespace BundleAssets::Image::Hud

namespace BundleAssets::Image::Tooltip {

inline constexpr auto background = Picture(Folder::backgrounds + "MainMenuRowBackground_white");

} // namespace BundleAssets::Image::Tooltip

namespace BundleAssets::Image::Notification {

// The same record as the burgundy frame, under the name that notifications use.
inline constexpr const BundleImage& ingameNotificationBackground = Background::burgundy_frame_15_light_border;

} // namespace BundleAssets::Image::Notification
