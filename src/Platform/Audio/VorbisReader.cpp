/*
 * Decodes through libvorbisfile, block by block. ReadToEnd and ReadLooping both draw on Append and
 * share the decoder's position, so each read goes on where the last one stopped.
 */
#include "Platform/Audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>

namespace Platform {

VorbisReader::VorbisReader(const std::string& file) {
    // Held with the plain deleter until the open succeeds, as Close also calls ov_clear.
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), opened.get()) != 0) {
        throw std::runtime_error("Could not read the sound " + file);
    }
    file_.reset(opened.release());

    const vorbis_info& info = *ov_info(file_.get(), -1);
    if (info.channels > 2) {
        throw std::runtime_error("The sound " + file + " has more than two channels");
    }
    channelCount_ = info.channels;
    sampleRate_ = static_cast<int>(info.rate);
}

std::vector<std::int16_t> VorbisReader::ReadToEnd() {
    std::vector<std::int16_t> samples;
    while (Append(samples, std::numeric_limits<std::size_t>::max())) {
    }
    return samples;
}

std::vector<std::int16_t> VorbisReader::ReadLooping(std::size_t frameCount) {
    const std::size_t wanted = frameCount * static_cast<std::size_t>(channelCount_);
    std::vector<std::int16_t> samples;
    samples.reserve(wanted);
    const auto append = [&] { return Append(samples, wanted - samples.size()); };
    const auto rewind = [&] { return ov_pcm_seek(file_.get(), 0) == 0; };

    // A failed append leads to one rewind and one more try. If that yields nothing either, the
    // loop ends instead of spinning for ever.
    while (samples.size() < wanted && (append() || (rewind() && append()))) {
    }
    return samples;
}

bool VorbisReader::Append(std::vector<std::int16_t>& samples, std::size_t limit) {
    constexpr int sampleSize = sizeof(std::int16_t);
    std::array<std::int16_t, 4096> block;
    // The minimum is taken before the cast, so the huge limit from ReadToEnd cannot overflow an
    // int. A call asks for 4096 samples, or 8192 bytes, at most.
    const int byteLimit = static_cast<int>(std::min(limit, block.size())) * sampleSize;
    const long byteCount = ov_read(file_.get(), reinterpret_cast<char*>(block.data()), byteLimit,
                                   std::endian::native == std::endian::big, sampleSize, /*sgned=*/1, nullptr);
    // Zero marks the end of the sound and a negative count an error; both stop the read.
    if (byteCount <= 0) {
        return false;
    }
    samples.insert(samples.end(), block.begin(), block.begin() + byteCount / sampleSize);
    return true;
}

void VorbisReader::Close::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

} // namespace Platform
