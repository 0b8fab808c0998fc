#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace Platform {

/// Decodes an Ogg Vorbis file to interleaved 16-bit samples.
class VorbisReader {
public:
    /// Throws std::runtime_error unless the file holds mono or stereo sound.
    explicit VorbisReader(const std::string& file);

    int channelCount() const { return channelCount_; }
    int sampleRate() const { return sampleRate_; }

    /// All that is left of the sound.
    std::vector<std::int16_t> ReadToEnd();

    /// The next frames, going on from the beginning whenever the sound ends. Fewer only if the file is damaged.
    std::vector<std::int16_t> ReadLooping(std::size_t frameCount);

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
    };

    /// Adds at most `limit` samples. False at the end of what can be decoded.
    bool Append(std::vector<std::int16_t>& samples, std::size_t limit);

    std::unique_ptr<OggVorbis_File, Close> file_;
    int channelCount_ = 0;
    int sampleRate_ = 0;
};

} // namespace Platform
