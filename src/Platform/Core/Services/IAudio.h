#pragma once

#include <memory>

namespace Platform {

struct Sound;

/// One channel of sound with its own volume. Destroying it silences it.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;

    virtual float volume() const = 0;
    virtual void SetVolume(float volume) = 0;

    /// Streams the sound endlessly from its beginning, in place of the loop before it.
    virtual void PlayLoop(const Sound& sound) = 0;

    /// Plays the sound on top of whatever the source plays already.
    virtual void PlayOnce(const Sound& sound, float pitch) = 0;
};

class IAudio {
public:
    virtual ~IAudio() = default;

    /// The source must not outlive this service.
    virtual std::unique_ptr<IAudioSource> CreateSource() = 0;

    /// Holds every sound where it is, or lets it go on.
    virtual void SetPaused(bool /*isPaused*/) {}
};

} // namespace Platform
