/*
 * Ties the OpenAL device and its context into one owned object: Start makes the context current,
 * and the destructor undoes the steps in reverse.
 */
#include "Platform/Audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Platform {

std::unique_ptr<SoundDevice> SoundDevice::Start(ALCdevice* device, const ALCint* attributes) {
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // The device was handed over on entry, so it is closed on failure too.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
    // A context has to stop being current before it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void SoundDevice::SetSuspended(bool isSuspended) {
    if (isSuspended) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

} // namespace Platform
