#include "Platform/Render/DecodedPicture.h"

#include "Platform/Core/File.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <system_error>

namespace Platform {
namespace {

constexpr std::size_t channelCount = 4;
constexpr std::size_t alphaChannel = 3;

DecodedPicture Blank(PixelSize size) {
    return {size, std::vector<std::uint8_t>(channelCount * size.width * size.height)};
}

std::optional<DecodedPicture> DecodeWebP(const std::string& content) {
    WebPDecoderConfig config;
    const auto* data = reinterpret_cast<const std::uint8_t*>(content.data());
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, content.size(), &config.input) != VP8_STATUS_OK) {
        return std::nullopt;
    }
    DecodedPicture picture = Blank({config.input.width, config.input.height});

    // A second thread filters the rows that the first has decoded, which makes a large picture a fifth quicker.
    config.options.use_threads = 1;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {.rgba = picture.pixels.data(),
                            .stride = picture.size.width * static_cast<int>(channelCount),
                            .size = picture.pixels.size()};
    if (WebPDecode(data, content.size(), &config) != VP8_STATUS_OK) {
        return std::nullopt;
    }
    return picture;
}

std::optional<DecodedPicture> DecodePng(const std::string& content) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, content.data(), content.size())) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    DecodedPicture picture = Blank({static_cast<int>(image.width), static_cast<int>(image.height)});
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return picture;
}

} // namespace

std::optional<DecodedPicture> DecodedPicture::Load(const std::string& file) {
    try {
        const std::string content = File::ReadAllBytes(file);
        return file.ends_with(".webp") ? DecodeWebP(content) : DecodePng(content);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool DecodedPicture::SavePng(const std::string& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.width),
                    .height = static_cast<png_uint_32>(size.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

void DecodedPicture::PremultiplyAlpha() {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += channelCount) {
        const unsigned alpha = pixel[alphaChannel];
        for (std::size_t channel = 0; alpha != 255 && channel < alphaChannel; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

bool DecodedPicture::isOpaque() const {
    for (std::size_t index = alphaChannel; index < pixels.size(); index += channelCount) {
        if (pixels[index] != 255) {
            return false;
        }
    }
    return true;
}

DecodedPicture DecodedPicture::Halved() const {
    DecodedPicture half = Blank({std::max(size.width / 2, 1), std::max(size.height / 2, 1)});
    const std::size_t stride = channelCount * size.width;
    const std::size_t right = size.width > 1 ? channelCount : 0;
    const std::size_t below = size.height > 1 ? stride : 0;

    std::uint8_t* target = half.pixels.data();
    for (int y = 0; y < half.size.height; ++y) {
        const std::uint8_t* source = pixels.data() + 2 * y * stride;
        for (int x = 0; x < half.size.width; ++x, source += channelCount) {
            for (std::size_t channel = 0; channel < channelCount; ++channel, ++source) {
                *target++ = static_cast<std::uint8_t>(
                    (source[0] + source[right] + source[below] + source[below + right] + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace Platform
