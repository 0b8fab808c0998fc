/*
 * Decodes pictures on workers and holds them as textures, keyed by the address of their `Sprite`,
 * so a sprite must stay where it is while it has an entry. `Touch` makes the entry and starts its
 * decoding, `Get` collects the result and uploads it, and `EndFrame` evicts and then moves on to
 * the next frame number. `byteCount_` sums the entries, and `waitingByteCount_` those whose
 * decoding nobody has collected yet; both must follow each change to an entry. `Get`, `EndFrame`
 * and the destructor call OpenGL, so they need the context current.
 */
#include "Platform/Render/TextureCache.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Workers.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <span>

namespace Platform {

namespace {

constexpr std::size_t mebibyte = 1024 * 1024;
constexpr std::size_t budget = 40 * mebibyte;
constexpr std::size_t waitingBudget = 20 * mebibyte;

/// A decoded picture is megabytes that live for a frame or two, on a worker. The allocator's sliding threshold would
/// soon keep such blocks in its heaps, whose freed pages stay with the process; above a fixed one each block is mapped
/// on its own and handed back when it is freed.
constexpr int largestHeapBlock = 256 * 1024;

/// Four bytes a pixel, and a third more for the mipmaps.
std::size_t ByteCountOf(const Sprite& sprite) {
    // Only an estimate, used until `Upload` counts the real bytes: 300 by 200 pixels give 60000 *
    // 16 / 3 = 320000.
    return static_cast<std::size_t>(sprite.size.x * sprite.size.y) * 16 / 3;
}

} // namespace

TextureCache::TextureCache() {
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
}

TextureCache::~TextureCache() {
    for (const auto& [sprite, entry] : entries_) {
        glDeleteTextures(1, &entry.texture.id);
    }
}

void TextureCache::Prefetch(const Sprite& sprite) {
    // A known picture adds nothing to the waiting bytes, so it passes even when the budget is
    // full. A refused one is not queued; `Get` will start it when it is drawn.
    if (entries_.contains(&sprite) || waitingByteCount_ + ByteCountOf(sprite) <= waitingBudget) {
        Touch(sprite);
    }
}

void TextureCache::Request(const Sprite& sprite) {
    Touch(sprite);
}

TextureCache::Texture TextureCache::Get(const Sprite& sprite, int finestLevel) {
    Entry& entry = Touch(sprite);
    // The future is valid until its result is taken, so this branch runs once for each entry and
    // blocks until the worker is done. The waiting bytes are subtracted first because `Upload`
    // replaces the estimate in `entry.byteCount`.
    if (entry.decoding.valid()) {
        waitingByteCount_ -= entry.byteCount;
        Upload(entry, entry.decoding.get(), finestLevel);
    } else if (finestLevel < entry.finestLevel) {
        // A picture that is drawn larger is usually growing, so it takes every level at once rather than one a frame.
        glDeleteTextures(1, &entry.texture.id);
        // Decodes on the calling thread. Afterwards the entry's finest level is 0, so no finer
        // request from 0 up can bring it here again.
        Upload(entry, Decode(sprite.file), 0);
    }
    return entry.texture;
}

void TextureCache::EndFrame() {
    while (byteCount_ > budget) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& pair) { return pair.second.lastFrame; });
        const Entry& entry = oldest->second;
        // The oldest entry was touched in this frame, so all the others were too. The cache then
        // stays over its budget rather than drop what the frame uses.
        if (entry.lastFrame == frame_) {
            break;
        }
        byteCount_ -= entry.byteCount;
        // A picture may be evicted before it was ever drawn; its bytes then leave both sums. Its
        // texture id is still 0, which OpenGL ignores when deleting.
        waitingByteCount_ -= entry.decoding.valid() ? entry.byteCount : 0;
        glDeleteTextures(1, &entry.texture.id);
        entries_.erase(oldest);
    }
    ++frame_;
}

TextureCache::Entry& TextureCache::Touch(const Sprite& sprite) {
    const auto [position, isNew] = entries_.try_emplace(&sprite);
    Entry& entry = position->second;
    entry.lastFrame = frame_;
    if (isNew) {
        // The worker's closure shares the task and has its own copy of the file name, so decoding
        // can finish after the entry is erased.
        const auto task =
            std::make_shared<std::packaged_task<Mipmaps()>>([file = sprite.file] { return Decode(file); });
        entry.decoding = task->get_future();
        entry.byteCount = ByteCountOf(sprite);
        byteCount_ += entry.byteCount;
        waitingByteCount_ += entry.byteCount;
        Engine::Current().workers().Run([task] { (*task)(); });
    }
    return entry;
}

TextureCache::Mipmaps TextureCache::Decode(const std::string& file) {
    auto picture = DecodedPicture::Load(file);
    if (!picture) {
        Log(LogKind::Error, "Cannot decode the picture " + file);
        // A single transparent pixel stands in for a picture that fails to load, so callers still
        // get a texture.
        picture = DecodedPicture{{1, 1}, {0, 0, 0, 0}};
    }
    Mipmaps mipmaps{.isOpaque = picture->isOpaque()};
    // With full alpha the multiplication would change nothing. Otherwise it comes before the
    // halving, so that the smaller levels derive from premultiplied pixels.
    if (!mipmaps.isOpaque) {
        picture->PremultiplyAlpha();
    }
    mipmaps.levels.push_back(std::move(*picture));
    while (mipmaps.levels.back().size != PixelSize{1, 1}) {
        mipmaps.levels.push_back(mipmaps.levels.back().Halved());
    }
    return mipmaps;
}

void TextureCache::Upload(Entry& entry, const Mipmaps& mipmaps, int finestLevel) {
    // Clamped so that at least the smallest level remains: of 9 levels, a finest level of 1 keeps
    // 8, and 20 keeps the last one.
    const auto levels =
        std::span(mipmaps.levels)
            .subspan(std::min(static_cast<std::size_t>(std::max(finestLevel, 0)), mipmaps.levels.size() - 1));
    Texture texture{.isOpaque = mipmaps.isOpaque};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);

    const PixelSize fullSize = levels.front().size;
    // This storage cannot be resized, which is why a finer level needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, fullSize.width, fullSize.height);
    std::size_t byteCount = 0;
    for (GLint level = 0; const auto& [size, pixels] : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
        byteCount += pixels.size();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // The difference may wrap below zero, but unsigned addition brings the sum out right: an
    // estimate of 320000 replaced by 80000 lowers it by 240000.
    byteCount_ += byteCount - std::exchange(entry.byteCount, byteCount);
    entry.texture = texture;
    entry.finestLevel = static_cast<int>(mipmaps.levels.size() - levels.size());
}

} // namespace Platform
