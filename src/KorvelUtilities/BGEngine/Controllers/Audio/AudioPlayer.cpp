/*
 * Plays music, ambience and effects through one persistent player that the static calls reach by
 * way of instance. Each kind of sound has its own Channel, whose single fade is killed before a
 * new volume or fade is set. The volume settings live outside the player, so they can be changed
 * before it exists and are applied when it awakes. Playing or fading without a player does
 * nothing.
 */
#include "KorvelUtilities/BGEngine/Controllers/Audio/AudioPlayer.h"

#include "KorvelUtilities/Bundle/BundleLoader.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IAudio.h"
#include "Platform/Core/Services/ISystem.h"
#include "Platform/Tweens/Tweens.h"

#include <random>

namespace KorvelUtilities::BGEngine {

using Bundle::BundleSound;
using Platform::Engine;

namespace {

constexpr float settingFadeDuration = 0.1f;

Ref<AudioPlayer> instance;
float musicVolume = 1;
float effectsVolume = 1;

} // namespace

/// A sound source with at most one fade, so that a long old fade cannot outlast a short new one.
class AudioPlayer::Channel {
public:
    void SetVolume(float volume) {
        fade_.Kill();
        source_->SetVolume(volume);
    }

    Tween FadeTo(float volume, float duration) {
        fade_.Kill();
        const auto get = [this] { return source_->volume(); };
        const auto set = [this](float value) { source_->SetVolume(value); };
        // The fade belongs to the player, so instance must be set before a channel fades.
        fade_ = Platform::Tweens::To(*instance, get, set, volume, duration);
        return fade_;
    }

    void PlayLoop(const BundleSound& sound, float fadeDuration) {
        // Fades from whatever volume the channel has now, so after a full fade-out the new loop
        // rises from 0 to the music setting.
        FadeTo(musicVolume, fadeDuration);
        if (const auto* clip = Bundle::BundleLoader::Load(sound)) {
            source_->PlayLoop(*clip);
        }
    }

    void PlayOnce(const BundleSound& sound, float volume, float pitch) {
        // Also ends a running fade, which would otherwise go on changing the volume of this sound.
        SetVolume(volume);
        if (const auto* clip = Bundle::BundleLoader::Load(sound)) {
            source_->PlayOnce(*clip, pitch);
        }
    }

private:
    std::unique_ptr<Platform::IAudioSource> source_ = Engine::Current().services().audio.CreateSource();
    Tween fade_;
};

struct AudioPlayer::Channels {
    Channel music;
    Channel ambience;
    Channel effect;
    std::minstd_rand pitchRandom{Engine::Current().services().system.NewRandomSeed()};
};

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::Awake() {
    // A second player removes itself and gets no channels; static calls keep going to the first.
    if (instance) {
        node().Destroy();
        return;
    }
    instance = this;
    node().SurviveSceneChanges();
    channels_ = std::make_unique<Channels>();
    // The effect channel is left out, since each effect sets its volume as it plays.
    channels_->music.SetVolume(musicVolume);
    channels_->ambience.SetVolume(musicVolume);
}

float AudioPlayer::musicVolumeSetting() {
    return musicVolume;
}

void AudioPlayer::SetMusicVolumeSetting(float volume) {
    musicVolume = volume;
    if (instance) {
        instance->channels_->music.FadeTo(volume, settingFadeDuration);
        instance->channels_->ambience.FadeTo(volume, settingFadeDuration);
    }
}

float AudioPlayer::effectsVolumeSetting() {
    return effectsVolume;
}

void AudioPlayer::SetEffectsVolumeSetting(float volume) {
    // Nothing is faded here: the next effect reads the value when it plays.
    effectsVolume = volume;
}

Tween AudioPlayer::FadeOutMusic(float fadeDuration) {
    return instance ? instance->channels_->music.FadeTo(0, fadeDuration) : Tween();
}

Tween AudioPlayer::FadeOutAmbience(float fadeDuration) {
    return instance ? instance->channels_->ambience.FadeTo(0, fadeDuration) : Tween();
}

void AudioPlayer::PlayMusicLoop(const BundleSound& sound, float fadeDuration) {
    if (instance) {
        instance->channels_->music.PlayLoop(sound, fadeDuration);
    }
}

void AudioPlayer::PlayAmbienceLoop(const BundleSound& sound, float fadeDuration) {
    if (instance) {
        instance->channels_->ambience.PlayLoop(sound, fadeDuration);
    }
}

void AudioPlayer::PlayMusicOnce(const BundleSound& sound) {
    if (instance) {
        instance->channels_->music.PlayOnce(sound, musicVolume, /*pitch=*/1);
    }
}

void AudioPlayer::PlayEffect(const BundleSound& sound, bool randomizePitch) {
    if (!instance) {
        return;
    }
    Channels& channels = *instance->channels_;
    // Up to a tenth lower or higher, so that repeats of one effect vary.
    const float pitch = randomizePitch ? std::uniform_real_distribution(0.9f, 1.1f)(channels.pitchRandom) : 1;
    channels.effect.PlayOnce(sound, effectsVolume, pitch);
}

void AudioPlayer::PlayEffect(const BundleSound& sound, int playCount, float spacing, bool randomizePitch) {
    if (!instance) {
        return;
    }
    const Sequence sequence(*instance);
    for (int index = 0; index < playCount; ++index) {
        // With a spacing of 0.2, three plays start at 0, 0.2 and 0.4. Each callback holds its own
        // copy of the sound, and the volume and the pitch are settled only when it fires.
        sequence.InsertCallback(spacing * static_cast<float>(index), [=] { PlayEffect(sound, randomizePitch); });
    }
}

} // namespace KorvelUtilities::BGEngine
