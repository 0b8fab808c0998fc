#pragma once

#include "Platform/Audio/VorbisReader.h"

#include <AL/al.h>

#include <span>

namespace Platform {

/// Decoded sound in the device's keeping. It must outlive the voices that play it.
class SoundBuffer {
public:
    SoundBuffer() { alGenBuffers(1, &id_); }
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer() { alDeleteBuffers(1, &id_); }

    ALuint id() const { return id_; }

    void Fill(std::span<const std::int16_t> samples, const VorbisReader& origin) {
        alBufferData(id_, origin.channelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), origin.sampleRate());
    }

private:
    ALuint id_ = 0;
};

} // namespace Platform
