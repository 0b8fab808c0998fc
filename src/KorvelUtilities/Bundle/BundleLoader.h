#pragma once

#include "KorvelUtilities/Bundle/BundleAsset.h"

namespace Platform {
class Font;
struct Material;
struct Sound;
struct Sprite;
struct SpriteAtlas;
} // namespace Platform

namespace KorvelUtilities::Bundle {

/// Fetches what a record names from the running engine, which owns and caches it.
/// A missing resource is logged as a warning and comes back null.
class BundleLoader {
public:
    static const Platform::Sprite* Load(const BundleImage& record);
    static const Platform::Sound* Load(const BundleSound& record);
    static const Platform::Font* Load(const BundleFont& record);
    static const Platform::SpriteAtlas* Load(const BundleTextSpriteAtlas& record);
    static const Platform::Material* Load(const BundleMaterial& record);
};

} // namespace KorvelUtilities::Bundle
