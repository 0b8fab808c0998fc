#pragma once

#include "Platform/Scene/Graphic.h"

namespace Platform {

/// Where the active graphics of a scene lie, in drawing order. Drawing and hit-testing both read this, so what is
/// seen and what is hit cannot disagree.
struct Placement {
    static constexpr int noMask = -1;

    struct Area {
        Rect rect;
        Affine toWorld;

        /// The innermost mask around it.
        int mask = noMask;
    };

    struct PlacedGraphic : Area {
        const Graphic* graphic = nullptr;
        float groupAlpha = 1;
        int sortingOrder = 0;
        bool takesHits = true;
        bool isShown = true;
    };

    struct PlacedMask : Area {
        /// Null for a rectangular mask.
        const Graphic* picture = nullptr;
    };

    /// Replaces the contents, reusing their memory.
    void Gather(const Scene& scene);

    /// The topmost hit target at that point of the screen, or null.
    Node* HitTest(Vec2 point) const;

    std::vector<PlacedGraphic> graphics;
    std::vector<PlacedMask> masks;
};

} // namespace Platform
