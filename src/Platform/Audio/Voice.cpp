/*
 * Drives one OpenAL source as a queue: Enqueue adds buffers at the back, and DequeuePlayed takes
 * finished ones off the front, one per call.
 */
#include "Platform/Audio/Voice.h"

#include "Platform/Audio/SoundBuffer.h"

#include <AL/alext.h>

#include <algorithm>

namespace Platform {

Voice::Voice(float volume) {
    alGenSources(1, &id_);
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    SetVolume(volume);
}

Voice::~Voice() {
    alDeleteSources(1, &id_);
}

void Voice::SetVolume(float volume) {
    alSourcef(id_, AL_GAIN, std::clamp(volume, 0.f, 1.f));
}

void Voice::SetPitch(float pitch) {
    alSourcef(id_, AL_PITCH, pitch);
}

void Voice::Enqueue(const SoundBuffer& buffer) {
    const ALuint bufferId = buffer.id();
    alSourceQueueBuffers(id_, 1, &bufferId);
}

bool Voice::DequeuePlayed() {
    // OpenAL reports an error when a buffer is unqueued before it is processed, so the count is
    // asked first.
    if (Read(AL_BUFFERS_PROCESSED) == 0) {
        return false;
    }
    ALuint bufferId = 0;
    alSourceUnqueueBuffers(id_, 1, &bufferId);
    return true;
}

void Voice::Play() {
    // Calling alSourcePlay on a playing source would restart it from the beginning.
    if (Read(AL_SOURCE_STATE) != AL_PLAYING) {
        alSourcePlay(id_);
    }
}

void Voice::Pause() {
    alSourcePause(id_);
}

ALint Voice::Read(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id_, property, &value);
    return value;
}

} // namespace Platform
