#pragma once

#include "KorvelUtilities/Bundle/BundleAsset.h"

#include <vector>

/// The whole catalogue as lists, for checking it against the shipped resources. Aliases are left out.
namespace BundleAssets {

std::vector<KorvelUtilities::Bundle::BundleImage> NamedImages();

/// All that the lookups can put together, but for the achievements, whose ids a higher layer knows.
std::vector<KorvelUtilities::Bundle::BundleImage> LookedUpImages();

std::vector<KorvelUtilities::Bundle::BundleSound> AllSounds();
std::vector<KorvelUtilities::Bundle::BundleFont> AllFonts();
std::vector<KorvelUtilities::Bundle::BundleMaterial> AllMaterials();

} // namespace BundleAssets
