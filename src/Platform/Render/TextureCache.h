#pragma once

#include "Platform/Render/DecodedPicture.h"

#include <future>
#include <map>

namespace Platform {

struct Sprite;

/// Keeps the pictures drawn lately as textures, within a budget. A picture is decoded on a worker from the moment it
/// is asked for, and uploaded when first drawn; a frame waits for it rather than show it late.
class TextureCache {
public:
    struct Texture {
        unsigned id = 0;
        bool isOpaque = false;
    };

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Starts decoding, unless the pictures that wait to be drawn already fill their budget.
    void Prefetch(const Sprite& sprite);

    /// Starts decoding a picture that this frame needs, so that several can be decoded side by side.
    void Request(const Sprite& sprite);

    Texture Get(const Sprite& sprite);

    /// Frees what has gone undrawn for longest until the rest fits the budget.
    void EndFrame();

private:
    struct Mipmaps {
        std::vector<DecodedPicture> levels;
        bool isOpaque = false;
    };

    struct Entry {
        std::future<Mipmaps> decoding;
        Texture texture;
        std::size_t byteCount = 0;
        std::uint64_t lastFrame = 0;
    };

    using Entries = std::map<const Sprite*, Entry>;

    static Mipmaps Decode(const std::string& file);
    static Texture Upload(const Mipmaps& mipmaps);
    Entry& Touch(const Sprite& sprite);

    Entries entries_;
    std::size_t byteCount_ = 0;
    std::size_t waitingByteCount_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace Platform
