/*
 * Plays loops and short effects through channels that share one mixer. A channel stays on the
 * mixer's list for as long as it lives; the feeder thread walks that list under the lock and tops
 * up each loop, while effects are decoded whole into a map that the channels share. Pausing stops
 * the voices and then the device, and the feeder sleeps until sound resumes.
 */
#include "Platform/Audio/Mixer.h"

#include "Platform/Audio/LoopStream.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Resources.h"

#include <list>

namespace Platform {

class Mixer::Channel final : public IAudioSource {
public:
    explicit Channel(Mixer& mixer) : mixer_(mixer) {
        const std::scoped_lock lock(mixer_.mutex_);
        mixer_.channels_.push_back(this);
    }

    // Leaves the list under the lock before the members are destroyed, so the feeder cannot reach
    // a loop that is going away.
    ~Channel() override {
        const std::scoped_lock lock(mixer_.mutex_);
        std::erase(mixer_.channels_, this);
    }

    float volume() const override { return volume_; }

    void SetVolume(float volume) override {
        volume_ = volume;
        ForEachVoice([&](Voice& voice) { voice.SetVolume(volume); });
    }

    void PlayLoop(const Sound& sound) override {
        RunGuarded([&] {
            const std::scoped_lock lock(mixer_.mutex_);
            // The old loop goes first, so its voice is released before the new one is made, and a
            // file that fails to load leaves no loop playing.
            loop_.reset();
            loop_ = std::make_unique<LoopStream>(sound.file, volume_);
            FeedLoop();
        });
    }

    void PlayOnce(const Sound& sound, float pitch) override {
        RunGuarded([&] {
            const SoundBuffer& buffer = mixer_.Effect(sound);
            // Ended voices are cleared before the count is checked, so an effect is cut short only
            // when 32 others have yet to end.
            ReleaseEndedEffects();
            if (effects_.size() == maxEffectCount) {
                effects_.pop_front();
            }
            Voice& voice = effects_.emplace_back(volume_);
            voice.SetPitch(pitch);
            voice.Enqueue(buffer);
            if (!mixer_.isPaused_) {
                voice.Play();
            }
        });
    }

    /// The caller holds the mixer's lock.
    void FeedLoop() {
        if (loop_ && !mixer_.isPaused_) {
            loop_->Feed();
        }
    }

    void Pause() {
        ForEachVoice([](Voice& voice) { voice.Pause(); });
    }

    /// The caller holds the mixer's lock.
    void Resume() {
        // Playing an ended voice would start it over, so those are dropped first.
        ReleaseEndedEffects();
        for (Voice& voice : effects_) {
            voice.Play();
        }
        FeedLoop();
    }

private:
    /// Beyond this the oldest effect makes way.
    static constexpr std::size_t maxEffectCount = 32;

    void ForEachVoice(const auto& action) {
        if (loop_) {
            action(loop_->voice());
        }
        for (Voice& voice : effects_) {
            action(voice);
        }
    }

    void ReleaseEndedEffects() {
        effects_.remove_if([](const Voice& voice) { return voice.hasEnded(); });
    }

    Mixer& mixer_;
    float volume_ = 1;
    std::unique_ptr<LoopStream> loop_;
    std::list<Voice> effects_;
};

// `feeder_` is declared last, so the thread starts when the other members are ready and is joined
// before they are destroyed.
Mixer::Mixer(std::unique_ptr<SoundDevice> device)
    : device_(std::move(device)), feeder_([this](const std::stop_token& stop) { KeepLoopsFed(stop); }) {}

std::unique_ptr<IAudioSource> Mixer::CreateSource() {
    return std::make_unique<Channel>(*this);
}

void Mixer::SetPaused(bool isPaused) {
    const std::scoped_lock lock(mutex_);
    isPaused_ = isPaused;
    for (Channel* channel : channels_) {
        if (isPaused) {
            channel->Pause();
        } else {
            channel->Resume();
        }
    }
    device_->SetSuspended(isPaused);
    wakeFeeder_.notify_one();
}

void Mixer::FeedLoops() {
    const std::scoped_lock lock(mutex_);
    for (Channel* channel : channels_) {
        channel->FeedLoop();
    }
}

const SoundBuffer& Mixer::Effect(const Sound& sound) {
    if (const auto known = effects_.find(sound.file); known != effects_.end()) {
        return known->second;
    }
    VorbisReader reader(sound.file);
    // A `std::map` does not move its elements, so the returned reference stays valid as more
    // sounds are added.
    SoundBuffer& buffer = effects_[sound.file];
    buffer.Fill(reader.ReadToEnd(), reader);
    return buffer;
}

void Mixer::KeepLoopsFed(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        FeedLoops();
        // Taken only after FeedLoops has let go of the same mutex, which cannot be locked twice by
        // one thread.
        std::unique_lock lock(mutex_);
        // The condition never holds, so this is a 250 ms sleep that a stop request cuts short.
        wakeFeeder_.wait_for(lock, stop, LoopStream::bufferDuration, [] { return false; });
        // There is no time limit here: a paused feeder wakes for SetPaused or a stop request.
        wakeFeeder_.wait(lock, stop, [this] { return !isPaused_; });
    }
}

} // namespace Platform
