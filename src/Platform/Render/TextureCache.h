#pragma once

#include "Platform/Render/DecodedPicture.h"

#include <future>
#include <map>

namespace Platform {

struct Sprite;

/// Keeps the pictures drawn lately as textures, within a budget. A picture is decoded on a worker from the moment it
/// is asked for, and uploaded when first drawn; a frame waits for it rather than show it late. A texture holds only the
/// levels of detail that its drawings have needed, since most pictures are made for screens twice as fine as the one
/// they are shown on.
class TextureCache {
public:
    struct Texture {
        unsigned id = 0;
        bool isOpaque = false;
    };

    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Starts decoding, unless the pictures that wait to be drawn already fill their budget.
    void Prefetch(const Sprite& sprite);

    /// Starts decoding a picture that this frame needs, so that several can be decoded side by side.
    void Request(const Sprite& sprite);

    /// `finestLevel` is the finest level of detail that the drawing needs: 0 for the whole picture, 1 for half of it
    /// and so on. A texture that lacks it is made again from the file with every level, and the frame waits for that.
    Texture Get(const Sprite& sprite, int finestLevel);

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
        int finestLevel = 0;
    };

    using Entries = std::map<const Sprite*, Entry>;

    static Mipmaps Decode(const std::string& file);
    void Upload(Entry& entry, const Mipmaps& mipmaps, int finestLevel);
    Entry& Touch(const Sprite& sprite);

    Entries entries_;
    std::size_t byteCount_ = 0;
    std::size_t waitingByteCount_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace Platform
