#pragma once

#include <AL/alc.h>

#include <memory>

namespace Platform {

/// An open OpenAL device and the context that every other OpenAL call acts on. One at a time.
class SoundDevice {
public:
    /// Takes the device over. Null when the device is null or cannot play.
    static std::unique_ptr<SoundDevice> Start(ALCdevice* device, const ALCint* attributes = nullptr);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// A suspended device mixes nothing, and so costs nothing.
    void SetSuspended(bool isSuspended);

private:
    SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ALCdevice* device_;
    ALCcontext* context_;
};

} // namespace Platform
