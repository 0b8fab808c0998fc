/*
 * Flattens a scene's tree into a list of graphics in drawing order and a list of masks, and finds
 * the topmost graphic at a point. Visit goes down the tree, handing each child a copy of the
 * inherited state, so siblings do not affect each other. Graphics and masks refer to their
 * enclosing mask by its index in masks, so the two lists belong together and are refilled
 * together.
 */
#include "Platform/Scene/Placement.h"

#include "Platform/Scene/DrawingLayer.h"
#include "Platform/Scene/Group.h"
#include "Platform/Scene/Mask.h"
#include "Platform/Scene/SceneManager.h"

#include <algorithm>
#include <ranges>

namespace Platform {
namespace {

/// What a node passes down to its children.
struct Inherited : Placement::PlacedGraphic {
    // A graphic with no enabled layer on its own node or above it is not gathered.
    bool isInLayer = false;
};

void EnterLayer(const DrawingLayer& layer, Inherited& state) {
    state.isInLayer = true;
    // A layer with its own order also leaves the masks around it; one without keeps both the
    // inherited order and the mask.
    if (layer.sortingOrder) {
        state.sortingOrder = *layer.sortingOrder;
        state.mask = Placement::noMask;
    }
}

void EnterGroup(const Group& group, Inherited& state) {
    // A group of alpha 0.5 inside another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    state.groupAlpha = group.alpha * (group.ignoresParentGroups ? 1 : state.groupAlpha);
    state.takesHits = group.takesHits && (group.ignoresParentGroups || state.takesHits);
}

void Visit(const Node& node, Inherited state, Placement& placement) {
    const ListedComponents& listed = node.listed();
    DrawingLayer* const layer = listed.layer;
    Group* const group = listed.group;
    Graphic* const graphic = listed.graphic;
    Mask* const mask = listed.mask;
    if (!node.isActive() || (layer && !layer->isEnabled)) {
        return;
    }
    if (layer) {
        EnterLayer(*layer, state);
    }
    if (group) {
        EnterGroup(*group, state);
    }
    const Vec2 size = node.SizeWithin(state.rect.size);
    // Until the next line state.rect is still the parent's, which both the size and this transform
    // need.
    state.toWorld = state.toWorld * node.ToParent(state.rect);
    state.rect = {-node.pivot * size, size};

    const bool isMask = mask && mask->isEnabled;
    const bool isPictureMask = isMask && mask->shape == Mask::Shape::Picture;
    if (graphic && graphic->isEnabled && state.isInLayer) {
        state.graphic = graphic;
        // A mask graphic that is not shown stays in the list, where HitTest can still find it.
        state.isShown = !isPictureMask || mask->showsGraphic;
        placement.graphics.push_back(state);
    }
    if (isMask) {
        // Added after the node's own graphic, which is thus clipped by the outer masks but not by
        // this one.
        placement.masks.push_back({Placement::Area(state), isPictureMask ? graphic : nullptr});
        state.mask = static_cast<int>(placement.masks.size()) - 1;
    }
    for (const auto& child : node.children()) {
        Visit(*child, state, placement);
    }
}

bool Covers(const Placement& placement, const Placement::Area& area, Vec2 point) {
    const auto toLocal = area.toWorld.Inverse();
    // A point must lie in the area and in each mask around it, outwards to noMask. An area scaled
    // to nothing has no inverse and is not hit.
    return toLocal && area.rect.hasArea() && area.rect.Contains(toLocal->Apply(point)) &&
           (area.mask == Placement::noMask || Covers(placement, placement.masks[area.mask], point));
}

} // namespace

void Placement::Gather(const Scene& scene) {
    graphics.clear();
    masks.clear();
    for (const auto& root : scene.roots()) {
        Visit(*root, {}, *this);
    }
    if (!std::ranges::is_sorted(graphics, {}, &PlacedGraphic::sortingOrder)) {
        // Stable, so graphics of equal order keep their tree order, with children above their
        // parents.
        std::ranges::stable_sort(graphics, {}, &PlacedGraphic::sortingOrder);
    }
}

Node* Placement::HitTest(Vec2 point) const {
    // Backwards, because what is drawn last lies on top.
    for (const auto& placed : graphics | std::views::reverse) {
        if (placed.takesHits && placed.graphic->isHitTarget && Covers(*this, placed, point)) {
            return &placed.graphic->node();
        }
    }
    return nullptr;
}

} // namespace Platform
