#pragma once

#include "KorvelUtilities/Bundle/BundleAsset.h"

/// The game's one way to make sound.
class AudioController {
public:
    static constexpr float defaultFadeMusicDuration = 0.3f;

    static void PlayEffect(const KorvelUtilities::Bundle::BundleSound& sound, bool randomizePitch = false);
    static void PlayDefaultClick(bool randomizePitch = true);

    static void FadeOutMusic(float fadeDuration = defaultFadeMusicDuration);
    static void PlayMainMenuMusic(float fadeDuration = defaultFadeMusicDuration);
    static void PlayInGameMusic(float fadeDuration = defaultFadeMusicDuration);

    /// Cuts whatever is playing, and fades in from silence.
    static void PlayMainMenuMusicUponEnteringGame(float fadeDuration);
};
