#pragma once

#include "KorvelUtilities/Bundle/BundlePath.h"
#include "KorvelUtilities/UIKit/Layout/UIEdgeInsets.h"
#include "Platform/Core/Geometry.h"

namespace KorvelUtilities::Bundle {

/// Names a resource without loading it. The kind of record decides what BundleLoader makes of it.
struct BundleAsset {
    BundlePath path;

    constexpr bool operator==(const BundleAsset&) const = default;

protected:
    constexpr explicit BundleAsset(BundlePath resourcePath) : path(resourcePath) {}
};

struct BundleFont : BundleAsset {
    constexpr explicit BundleFont(BundlePath resourcePath) : BundleAsset(resourcePath) {}
};

struct BundleMaterial : BundleAsset {
    constexpr explicit BundleMaterial(BundlePath resourcePath) : BundleAsset(resourcePath) {}
};

struct BundleSound : BundleAsset {
    constexpr explicit BundleSound(BundlePath resourcePath) : BundleAsset(resourcePath) {}
};

/// The ordered list of pictures that a label can draw inside its text.
struct BundleTextSpriteAtlas : BundleAsset {
    constexpr explicit BundleTextSpriteAtlas(BundlePath resourcePath) : BundleAsset(resourcePath) {}
};

/// A picture, and how its pixels map to UI units.
struct BundleImage : BundleAsset {
    /// Pixels per UI unit.
    float textureScale;
    /// In pixels; zero unless a layout depends on it.
    Platform::Vec2 rawSize;
    /// The pixels between the picture's edges and its visible body, such as the room for a shadow.
    UIKit::UIEdgeInsets rawContentInsets;

    constexpr BundleImage(BundlePath resourcePath, float scale, Platform::Vec2 size = {},
                          UIKit::UIEdgeInsets insets = {})
        : BundleAsset(resourcePath), textureScale(scale), rawSize(size), rawContentInsets(insets) {}

    /// In UI units.
    constexpr UIKit::UIEdgeInsets contentInsets() const { return rawContentInsets / textureScale; }

    constexpr bool operator==(const BundleImage&) const = default;
};

} // namespace KorvelUtilities::Bundle
