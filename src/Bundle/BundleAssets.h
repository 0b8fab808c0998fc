#pragma once

// The catalogue: every picture, font, sound and material that the app draws or plays.
// Pass a record to BundleLoader::Load to get the resource itself.

#include "Bundle/Fonts.h"
#include "Bundle/Images/Backgrounds.h"
#include "Bundle/Images/Controls.h"
#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"
#include "Bundle/Sounds.h"
#include "KorvelUtilities/Bundle/BundleAsset.h"

namespace BundleAssets::Material {

using KorvelUtilities::Bundle::BundleMaterial;

inline constexpr BundleMaterial paintingBgDistortion{"Materials/PaintingBgDistortionMaterial"};
inline constexpr BundleMaterial mainMenuCoverDistortion{"Materials/MainMenuCoverDistortionMaterial"};

} // namespace BundleAssets::Material
