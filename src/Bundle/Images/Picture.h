#pragma once

#include "KorvelUtilities/Bundle/BundleAsset.h"

/// What the groups of pictures are written with.
namespace BundleAssets::Image {

using KorvelUtilities::Bundle::BundleImage;
using KorvelUtilities::Bundle::BundlePath;

namespace Folder {

inline constexpr BundlePath root{"Images/2x/"};
inline constexpr BundlePath achievements = root + "Achievements/";
inline constexpr BundlePath backgrounds = root + "Backgrounds/";
inline constexpr BundlePath paintings = backgrounds + "Paintings/";
inline constexpr BundlePath scoringCardSlots = backgrounds + "ScoringCardSlotBackgrounds/";
inline constexpr BundlePath swatches = backgrounds + "Swatches/";
inline constexpr BundlePath controls = root + "Controls/";
inline constexpr BundlePath gameplay = root + "Gameplay/";
inline constexpr BundlePath artCards = gameplay + "ArtCards/";
inline constexpr BundlePath ribbons = gameplay + "Ribbons/";
inline constexpr BundlePath scoringCards = gameplay + "ScoringCards/";
inline constexpr BundlePath examples = scoringCards + "Examples/";
inline constexpr BundlePath artSnippets = scoringCards + "ArtSnippets/";
inline constexpr BundlePath icons = root + "Icons/";
inline constexpr BundlePath mainMenu = root + "MainMenu/";
inline constexpr BundlePath mainMenuArt = mainMenu + "Art/";

} // namespace Folder

/// The room, in pixels, that a small plate leaves for its shadow at the right and the bottom.
inline constexpr KorvelUtilities::UIKit::UIEdgeInsets shadowInsets{0, 16, 0, 16};

/// Every picture of the catalogue counts two pixels to a UI unit.
constexpr BundleImage Picture(BundlePath path, Platform::Vec2 rawSize = {},
                              KorvelUtilities::UIKit::UIEdgeInsets rawContentInsets = {}) {
    return {path, 2, rawSize, rawContentInsets};
}

} // namespace BundleAssets::Image
