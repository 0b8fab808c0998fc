#pragma once

#include "Platform/Audio/SoundBuffer.h"
#include "Platform/Audio/SoundDevice.h"
#include "Platform/Core/Services/IAudio.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Platform {

/// Plays sound on an OpenAL device. A thread of its own feeds the loops, so the frame loop may sleep as long as it
/// likes. A sound that cannot be decoded is logged and not played.
class Mixer final : public IAudio {
public:
    explicit Mixer(std::unique_ptr<SoundDevice> device);

    std::unique_ptr<IAudioSource> CreateSource() override;
    void SetPaused(bool isPaused) override;

    /// What the thread does a few times a second. For a device that is rendered faster than real time.
    void FeedLoops();

private:
    class Channel;

    /// Effects are short and few: each is decoded at its first use and kept.
    const SoundBuffer& Effect(const Sound& sound);
    void KeepLoopsFed(const std::stop_token& stop);

    std::unique_ptr<SoundDevice> device_;
    std::map<std::string, SoundBuffer> effects_;

    /// Guards what the thread reads: the two members below and each channel's loop.
    std::mutex mutex_;
    std::vector<Channel*> channels_;
    bool isPaused_ = false;

    std::condition_variable_any wakeFeeder_;
    std::jthread feeder_;
};

} // namespace Platform
