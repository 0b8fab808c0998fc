#pragma once

#include "View/UIKit.h"

/// A callback for a sequence that plays a sound.
inline Tween::Callback SoundCue(const BundleSound& sound, bool randomizePitch = false) {
    return [sound, randomizePitch] { AudioController::PlayEffect(sound, randomizePitch); };
}
