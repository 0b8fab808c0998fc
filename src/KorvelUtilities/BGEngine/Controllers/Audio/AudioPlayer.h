#pragma once

#include "KorvelUtilities/Bundle/BundleAsset.h"
#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::BGEngine {

/// The app's one sound component: looping music and ambience, and overlapping effects. It survives scene changes, and a
/// second one removes itself. Without one, the operations are silent.
class AudioPlayer : public Platform::Component {
public:
    AudioPlayer();
    ~AudioPlayer() override;

    /// Of music and ambience, from 0 to 1. What is playing follows in a short fade.
    static float musicVolumeSetting();
    static void SetMusicVolumeSetting(float volume);
    static float effectsVolumeSetting();
    static void SetEffectsVolumeSetting(float volume);

    static Tween FadeOutMusic(float fadeDuration);
    static Tween FadeOutAmbience(float fadeDuration);

    /// Replaces the loop at once, and fades from the present volume to the setting.
    static void PlayMusicLoop(const Bundle::BundleSound& sound, float fadeDuration);
    static void PlayAmbienceLoop(const Bundle::BundleSound& sound, float fadeDuration);
    static void PlayMusicOnce(const Bundle::BundleSound& sound);

    static void PlayEffect(const Bundle::BundleSound& sound, bool randomizePitch);
    static void PlayEffect(const Bundle::BundleSound& sound, int playCount, float spacing, bool randomizePitch);

private:
    class Channel;
    struct Channels;

    void Awake() override;

    std::unique_ptr<Channels> channels_;
};

} // namespace KorvelUtilities::BGEngine
