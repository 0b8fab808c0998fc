#pragma once

#include "Platform/Core/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Font;
class FontLibrary;

/// A picture. Only its header has been read: the renderer decodes it.
struct Sprite {
    /// The parts that a nine-sliced image does not stretch, in pixels.
    struct Border {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    std::string path;
    std::string file;
    Vec2 size;
    Border border;
};

/// The inline pictures of rich text, by index.
struct SpriteAtlas {
    std::vector<const Sprite*> sprites;
};

struct Sound {
    std::string path;
    std::string file;
};

/// Every material draws as the plain one.
struct Material {
    std::string path;
};

/// The files that ship with the app, by path without extension. What is loaded lives as long as the engine and is
/// found again at no cost; what does not exist is null.
class Resources {
public:
    explicit Resources(std::string folder);
    ~Resources();

    const Sprite* LoadSprite(std::string_view path);
    const SpriteAtlas* LoadSpriteAtlas(std::string_view path);
    const Sound* LoadSound(std::string_view path);
    const Material* LoadMaterial(std::string_view path);
    const Font* LoadFont(std::string_view path);

    /// The content of a ".json" resource.
    std::optional<std::string> LoadText(std::string_view path) const;

    const std::string& folder() const { return folder_; }
    FontLibrary& fonts();

    /// Hears of each picture that is asked for, so that decoding can start before it is drawn.
    std::function<void(const Sprite&)> onSpriteRequested;

private:
    template <class T>
    using Cache = std::map<std::string, std::optional<T>, std::less<>>;

    std::optional<std::string> FindFile(std::string_view path, std::string_view extension) const;
    std::optional<Sprite> ReadSprite(std::string_view path) const;
    std::optional<SpriteAtlas> ReadSpriteAtlas(std::string_view path);

    std::string folder_;
    Cache<Sprite> sprites_;
    Cache<SpriteAtlas> atlases_;
    Cache<Sound> sounds_;
    Cache<Material> materials_;
    std::shared_ptr<FontLibrary> fonts_;
};

} // namespace Platform
