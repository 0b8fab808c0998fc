/*
 * Names the app's fonts and the atlas of sprites for text as compile-time records, each holding
 * only a resource path, so including this header loads nothing.
 */
#pragma once

#include "KorvelUtilities/Bundle/BundleAsset.h"

namespace BundleAssets::Font {

using KorvelUtilities::Bundle::BundleFont;

inline constexpr BundleFont simplyRounded{"Fonts/Simply Rounded SDF"};
inline constexpr BundleFont welcome{"Fonts/Welcome 2019 SDF"};
inline constexpr BundleFont designerNotes{"Fonts/Designer-Notes-Bold SDF"};

} // namespace BundleAssets::Font

namespace BundleAssets::TextSpriteAtlas {

inline constexpr KorvelUtilities::Bundle::BundleTextSpriteAtlas textAtlas{"Images/2x/TextSprites/Text_Atlas"};

} // namespace BundleAssets::TextSpriteAtlas
