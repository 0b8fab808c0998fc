#pragma once

#include "Platform/Audio/SoundBuffer.h"
#include "Platform/Audio/Voice.h"
#include "Platform/Audio/VorbisReader.h"

#include <array>
#include <chrono>

namespace Platform {

/// An endless sound, decoded a little ahead of what is heard. Its end and its beginning share a buffer, so the
/// join has no gap.
class LoopStream {
public:
    static constexpr std::chrono::milliseconds bufferDuration{250};

    LoopStream(const std::string& file, float volume) : reader_(file), voice_(volume) {}

    Voice& voice() { return voice_; }

    /// Refills what has been played, and starts the voice if it is new, paused or has run dry.
    void Feed();

private:
    VorbisReader reader_;
    std::array<SoundBuffer, 6> ring_;
    std::size_t nextBuffer_ = 0;
    std::size_t queuedCount_ = 0;
    Voice voice_;
};

} // namespace Platform
