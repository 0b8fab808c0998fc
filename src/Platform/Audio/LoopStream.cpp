/*
 * Keeps a voice supplied from a ring of buffers, reusing them in the order in which they were
 * queued.
 */
#include "Platform/Audio/LoopStream.h"

namespace Platform {

void LoopStream::Feed() {
    while (voice_.DequeuePlayed()) {
        --queuedCount_;
    }

    // At 44100 Hz this gives 11025 frames, so the six buffers hold 1.5 seconds.
    const auto frameCount = static_cast<std::size_t>(reader_.sampleRate() * bufferDuration / std::chrono::seconds(1));
    for (; queuedCount_ < ring_.size(); ++queuedCount_) {
        SoundBuffer& buffer = ring_[nextBuffer_];
        nextBuffer_ = (nextBuffer_ + 1) % ring_.size();
        buffer.Fill(reader_.ReadLooping(frameCount), reader_);
        voice_.Enqueue(buffer);
    }
    voice_.Play();
}

} // namespace Platform
