#pragma once

#include "Platform/Render/QuadProgram.h"
#include "Platform/Render/TextureCache.h"

#include <span>

namespace Platform {

class GlyphAtlas;

/// Draws draw lists with OpenGL ES 3.0, one call for each run of like quads. It needs a current context with a
/// stencil buffer, and must not outlive the engine whose pictures and glyphs it holds.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the target to black and shows a screen of `screenSize` in `viewport`, which is in the target's pixels.
    void Draw(const DrawList& list, Vec2 screenSize, const Rect& viewport);

    /// Has a picture decoded ahead of the frame that shows it.
    void Prefetch(const Sprite& sprite) { textures_.Prefetch(sprite); }

private:
    struct Vertex {
        Vec2 position;
        Vec2 source;
        Quad::PackedColor color;
    };

    /// The picture of one glyph atlas, made when the atlas is first used.
    struct GlyphTexture {
        unsigned id = 0;
        bool hasUploaded = false;
    };

    /// Returns the index of the first quad in the vertex buffer.
    std::size_t AddVertices(std::span<const Quad> quads);
    void UploadVertices(const DrawList& list);
    void UploadGlyphs();
    static void Upload(GlyphAtlas& atlas, GlyphTexture& texture);
    void ApplyClip(const DrawList& list, int clip);

    /// Returns how many shapes now overlap where the clip lets through.
    int WriteStencil(const DrawList& list, int clip);
    void DrawRun(std::span<const Quad> run, std::size_t firstQuad, bool isMaskShape);

    TextureCache textures_;
    std::map<std::pair<Quad::Fill, QuadProgram::Edge>, QuadProgram> programs_;
    unsigned vertexBuffer_ = 0;
    GlyphTexture glyphTexture_;
    GlyphTexture colorGlyphTexture_;

    Vec2 screenSize_;
    Rect viewport_;
    std::vector<Vertex> vertices_;
    std::vector<std::size_t> firstQuadOfClip_;
};

} // namespace Platform
