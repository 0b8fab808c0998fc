#pragma once

#include "Platform/Text/Font.h"
#include "Platform/Text/GlyphAtlas.h"
#include "Platform/Text/ShapingCache.h"
#include "Platform/Text/SystemFaces.h"

namespace Platform {

class Resources;
struct SpriteAtlas;

/// Makes fonts from their descriptions among the resources and the font files installed on the system. What none of a
/// font's faces has comes from whichever installed face has it.
class FontLibrary {
public:
    explicit FontLibrary(Resources& resources) : resources_(resources) {}

    /// Null when there is no such description, or none of its faces is installed.
    const Font* Load(std::string_view path);

    /// What a label uses unless told otherwise; either may be null.
    const Font* defaultFont();
    const SpriteAtlas* defaultSpriteAtlas();

    GlyphAtlas& atlas() { return atlas_; }
    GlyphAtlas& colorAtlas() { return colorAtlas_; }
    GlyphAtlas& AtlasFor(const Face& face) { return face.isColor() ? colorAtlas_ : atlas_; }

    /// Changes whenever either atlas starts afresh.
    int glyphGeneration() const { return atlas_.generation() + colorAtlas_.generation(); }

    ShapingCache& shapings() { return shapings_; }

private:
    std::optional<Font> Read(std::string_view path);
    const Face* OpenFace(const std::string& fileName);
    std::string DefaultPath(const std::string& kind);

    Resources& resources_;
    std::map<std::string, std::string> defaultPaths_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
    SystemFaces systemFaces_;
    std::map<std::string, std::optional<Font>, std::less<>> fonts_;
    GlyphAtlas atlas_;

    /// Emoji are few and four times the bytes.
    GlyphAtlas colorAtlas_{4, 1024};

    ShapingCache shapings_;
};

} // namespace Platform
