#pragma once

#include "View/UIKit.h"

/// Releases the views when the animation completes, is killed or loses its owner.
template <class... Views>
void ReleaseWhenOver(const Tween& animation, Views*... views) {
    const auto release = [](const auto& view) {
        if (view) {
            view->Release();
        }
    };
    animation.lifetime().Add([release, ... views = Ref(views)] { (release(views), ...); });
}

/// The scale at which `view`, as a child of `parent`, is as high on screen as `target`.
inline float ScaleToMatch(AnyNode view, AnyNode target, AnyNode parent) {
    return target->height() * target->worldScale().y / (view->height() * parent->worldScale().y);
}

/// Lays `copy` over `original`, as a child of `parent`, without showing it.
inline void PlaceOver(AnyNode copy, AnyNode original, AnyNode parent) {
    SetUIParent(copy, parent);
    copy->SetWorldPosition(original->worldPosition());
    copy->SetScale(ScaleToMatch(copy, original, parent));
}
