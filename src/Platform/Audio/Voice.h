#pragma once

#include <AL/al.h>

namespace Platform {

class SoundBuffer;

/// An OpenAL source: it plays a queue of buffers, straight to the speakers.
class Voice {
public:
    explicit Voice(float volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetVolume(float volume);
    void SetPitch(float pitch);

    void Enqueue(const SoundBuffer& buffer);

    /// Takes the oldest buffer off the queue, if it has been played.
    bool DequeuePlayed();

    /// Starts or goes on. No effect while playing.
    void Play();
    void Pause();
    bool hasEnded() const { return Read(AL_SOURCE_STATE) == AL_STOPPED; }

private:
    ALint Read(ALenum property) const;

    ALuint id_ = 0;
};

} // namespace Platform
