/*
 * Builds the link from the absolute, normalized path, byte by byte, so UTF-8 needs no decoding.
 */
#include "Platform/Core/FileLink.h"

#include <fmt/core.h>

namespace Platform {

std::string FileLink(const std::filesystem::path& file) {
    constexpr std::string_view unescaped = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";

    std::string link = "file://";
    for (const char byte : std::filesystem::absolute(file).lexically_normal().string()) {
        if (unescaped.find(byte) != std::string_view::npos) {
            link += byte;
        } else {
            // The cast keeps bytes above 127 from formatting as negative; a space becomes %20.
            link += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return link;
}

} // namespace Platform
