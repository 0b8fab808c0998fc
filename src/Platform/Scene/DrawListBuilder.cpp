/*
 * Rebuilds the list from the app scene first and then the loaded scenes in their order. For each
 * scene it gathers the placement, turns the masks into clips and then lets each visible graphic
 * paint its quads. The clips must come first, since the graphics refer to them by index and read
 * their bounds. `placement_` is a member that each scene's gathering uses in turn.
 */
#include "Platform/Scene/DrawListBuilder.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Scene/Image.h"
#include "Platform/Scene/Painter.h"
#include "Platform/Scene/Scaler.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Text/FontLibrary.h"

#include <algorithm>

namespace Platform {
namespace {

// Half a step of an 8-bit channel: a fainter alpha would round to 0.
constexpr float faintestVisibleAlpha = 0.5f / 255;

Clip ClipFor(const Placement::PlacedMask& mask, int parent, const Rect& parentBounds) {
    // The bounds are an upright box around the mask, cut to the parent's, so they can be larger
    // than a turned mask.
    Clip clip{parent, mask.toWorld.BoundsOf(mask.rect).Intersection(parentBounds)};
    Painter painter(clip.shape, {.toWorld = mask.toWorld, .visibleArea = clip.bounds});

    // An image without a sprite counts as a plain rectangle. Upright, that needs no shape, as the
    // bounds are exact; turned, its quad is painted as the shape. Any other picture paints its
    // own.
    const auto* image = dynamic_cast<const Image*>(mask.picture);
    if (mask.picture && (!image || image->sprite)) {
        mask.picture->Paint(painter, mask.rect);
    } else if (mask.toWorld.xAxis.y != 0 || mask.toWorld.yAxis.x != 0) {
        painter.DrawPicture(mask.rect, nullptr);
    }
    return clip;
}

} // namespace

void DrawListBuilder::Build(DrawList& list, float pixelRatio) {
    Engine& engine = Engine::Current();
    const FontLibrary& fonts = engine.resources().fonts();

    // When the atlas fills up on the way, the glyphs drawn so far have lost their place: a second pass mends them.
    for (int pass = 0; pass < 2; ++pass) {
        list.quads.clear();
        list.clips.clear();
        // Noted before anything is painted, so that a change of atlas during the pass shows up in
        // the comparison at its end.
        list.glyphGeneration = fonts.glyphGeneration();
        AddScene(engine.scenes().appScene(), list, pixelRatio);
        for (const auto& scene : engine.scenes().loaded()) {
            AddScene(*scene, list, pixelRatio);
        }
        if (list.glyphGeneration == fonts.glyphGeneration()) {
            return;
        }
    }
}

void DrawListBuilder::AddScene(const Scene& scene, DrawList& list, float pixelRatio) {
    const Vec2 screen = Engine::Current().services().display.screenSize().ToVec2();
    // On a screen taller than wide a scene covers a landscape band only, and what rests beyond it, such as a banner
    // waiting above the board, must not show in the bands.
    const Rect covered = Scaler::CoveredArea(screen);
    int sceneClip = Placement::noMask;
    if (covered.size != screen) {
        sceneClip = static_cast<int>(list.clips.size());
        list.clips.push_back({.bounds = covered});
    }
    // Mask indices start at 0 in each scene, while clips of all scenes share one list. With 3
    // clips present, mask 2 becomes clip 5, and what has no mask falls back to the scene's own
    // clip, if there is one.
    const int firstClip = static_cast<int>(list.clips.size());
    const auto clipOf = [firstClip, sceneClip](int mask) {
        return mask == Placement::noMask ? sceneClip : firstClip + mask;
    };
    const auto boundsOf = [&](int mask) {
        return mask == Placement::noMask ? covered : list.clips[clipOf(mask)].bounds;
    };

    placement_.Gather(scene);
    // A mask reads the bounds of its parent's clip, so the parent must come before it in `masks`.
    for (const auto& mask : placement_.masks) {
        list.clips.push_back(ClipFor(mask, clipOf(mask.mask), boundsOf(mask.mask)));
    }
    for (const auto& placed : placement_.graphics) {
        Color color = placed.graphic->color * placed.graphic->tint;
        color.a *= placed.groupAlpha;
        if (placed.isShown && color.a >= faintestVisibleAlpha) {
            Painter painter(list.quads,
                            {placed.toWorld, color, clipOf(placed.mask), boundsOf(placed.mask), pixelRatio});
            placed.graphic->Paint(painter, placed.rect);
        }
    }
}

} // namespace Platform
