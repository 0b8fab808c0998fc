#pragma once

#include "View/UIKit.h"

namespace UIControlsAnimator {

/// Pops a button into view to the sound of a brush.
inline Sequence ButtonPopOut(AnyNode view, float duration) {
    return Sequence(view)
        .AppendCallback([] { AudioController::PlayEffect(BundleAssets::Sound::brushInLight, /*randomizePitch=*/true); })
        .Append(TweenLibrary::PopOut(view, duration, /*overshoot=*/4));
}

} // namespace UIControlsAnimator
