/*
 * Finds resources by trying file extensions under one folder, and caches what it finds. Each
 * cached kind goes through `FindOrRead`, which calls the matching reader only on the first request
 * for a path. For pictures just the size and borders are read, and an atlas is put together from
 * sprites in the shared sprite cache. Nothing here locks, so calls from several threads need
 * outside order.
 */
#include "Platform/Core/Resources.h"

#include "Platform/Core/File.h"

#include <nlohmann/json.hpp>
#include <png.h>
#include <webp/decode.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace Platform {
namespace {

// A failed read is cached as an empty optional, so a file that appears later stays null. The
// returned pointers remain valid as the cache grows, because map nodes do not move.
template <class Cache, class Read>
auto* FindOrRead(Cache& cache, std::string_view path, Read read) {
    auto entry = cache.find(path);
    if (entry == cache.end()) {
        entry = cache.emplace(path, read()).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

std::optional<Vec2> ReadWebPSize(const std::string& file) {
    // The header is enough for the size; a shorter file leaves zeros at the end.
    std::array<char, 64> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    PixelSize size;
    if (!WebPGetInfo(reinterpret_cast<const std::uint8_t*>(header.data()), header.size(), &size.width, &size.height)) {
        return std::nullopt;
    }
    return size.ToVec2();
}

std::optional<Vec2> ReadPngSize(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        return std::nullopt;
    }
    const Vec2 size(image.width, image.height);
    // Only the header was read, so libpng's reading state has to be released by hand.
    png_image_free(&image);
    return size;
}

} // namespace

Resources::Resources(std::string folder) : folder_(std::move(folder)) {}

Resources::~Resources() = default;

const Sprite* Resources::LoadSprite(std::string_view path) {
    const Sprite* sprite = FindOrRead(sprites_, path, [&] { return ReadSprite(path); });
    // Runs on cached hits as well, so the callback may hear of one sprite many times.
    if (sprite && onSpriteRequested) {
        onSpriteRequested(*sprite);
    }
    return sprite;
}

const SpriteAtlas* Resources::LoadSpriteAtlas(std::string_view path) {
    return FindOrRead(atlases_, path, [&] { return ReadSpriteAtlas(path); });
}

const Sound* Resources::LoadSound(std::string_view path) {
    return FindOrRead(sounds_, path, [&] {
        const auto file = FindFile(path, ".ogg");
        return file ? std::optional(Sound{std::string(path), *file}) : std::nullopt;
    });
}

const Material* Resources::LoadMaterial(std::string_view path) {
    return FindOrRead(materials_, path, [&] {
        // Only the file's presence counts; its content is not read.
        return FindFile(path, ".json") ? std::optional(Material{std::string(path)}) : std::nullopt;
    });
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const auto file = FindFile(path, ".json");
    return file ? std::optional(File::ReadAllBytes(*file)) : std::nullopt;
}

std::optional<std::string> Resources::FindFile(std::string_view path, std::string_view extension) const {
    std::string file = folder_ + '/';
    file.append(path).append(extension);
    std::error_code error;
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    return std::filesystem::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

std::optional<Sprite> Resources::ReadSprite(std::string_view path) const {
    // WebP wins over PNG. If the WebP header is unreadable the sprite is null, even with a PNG
    // beside it.
    const auto webP = FindFile(path, ".webp");
    const auto file = webP ? webP : FindFile(path, ".png");
    if (!file) {
        return std::nullopt;
    }
    const auto size = webP ? ReadWebPSize(*file) : ReadPngSize(*file);
    if (!size) {
        return std::nullopt;
    }

    // Without a ".slice" file all four borders stay zero. The file holds plain numbers in the
    // order left, right, top, bottom.
    Sprite::Border border;
    if (const auto slices = FindFile(path, ".slice")) {
        std::ifstream(*slices) >> border.left >> border.right >> border.top >> border.bottom;
    }
    return Sprite{std::string(path), *file, *size, border};
}

std::optional<SpriteAtlas> Resources::ReadSpriteAtlas(std::string_view path) {
    // With exceptions turned off, malformed JSON gives a discarded value, for which `contains` is
    // false.
    const auto description = nlohmann::json::parse(LoadText(path).value_or(""), nullptr, false);
    if (!description.contains("sprites")) {
        return std::nullopt;
    }
    SpriteAtlas atlas;
    for (const auto& spritePath : description.at("sprites")) {
        atlas.sprites.push_back(LoadSprite(spritePath.get<std::string>()));
        // One missing picture voids the whole atlas, though the sprites before it stay cached and
        // were already announced.
        if (!atlas.sprites.back()) {
            return std::nullopt;
        }
    }
    return atlas;
}

} // namespace Platform
