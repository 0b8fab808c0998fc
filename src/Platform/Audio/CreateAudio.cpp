/*
 * Returns a Mixer for the default sound device, or a silent service when that device does not
 * start. Standard error is redirected for the length of the attempt and restored as CreateAudio
 * returns.
 */
#include "Platform/Audio/CreateAudio.h"

#include "Platform/Audio/Mixer.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

class SilentSource final : public IAudioSource {
public:
    float volume() const override { return volume_; }
    // Remembered though nothing is heard, so a caller reads back the volume it set.
    void SetVolume(float volume) override { volume_ = volume; }
    void PlayLoop(const Sound&) override {}
    void PlayOnce(const Sound&, float) override {}

private:
    float volume_ = 1;
};

class SilentAudio final : public IAudio {
public:
    std::unique_ptr<IAudioSource> CreateSource() override { return std::make_unique<SilentSource>(); }
};

/// Each sound system that is tried and found absent complains on standard error, and most cannot be told not to.
class MutedStandardError {
public:
    MutedStandardError() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        // Without a copy of the original there would be no way back, so the stream is left as it
        // is.
        if (original_ < 0) {
            return;
        }
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            // The duplicate does not inherit close-on-exec, so child processes still start with an
            // open standard error.
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }

    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

    ~MutedStandardError() {
        if (original_ >= 0) {
            dup2(original_, STDERR_FILENO);
            close(original_);
        }
    }

private:
    int original_;
};

} // namespace

std::unique_ptr<IAudio> CreateAudio() {
    // It has to be a named local: a temporary would restore the stream before the device is
    // opened.
    const MutedStandardError muted;
    if (auto device = SoundDevice::Start(alcOpenDevice(nullptr))) {
        return std::make_unique<Mixer>(std::move(device));
    }
    return std::make_unique<SilentAudio>();
}

} // namespace Platform
