#include "Platform/Render/Renderer.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Text/FontLibrary.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

/// A quad's two triangles, as indices of its corners.
constexpr std::array<std::size_t, 6> triangleCorners{0, 1, 2, 0, 2, 3};
constexpr std::array<Vec2, 4> unitCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

void SetEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

template <class Call>
void CallWithPixels(Call call, const Rect& rect) {
    const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const GLint left = round(rect.origin.x);
    const GLint bottom = round(rect.origin.y);
    call(left, bottom, std::max(round(rect.max().x) - left, 0), std::max(round(rect.max().y) - bottom, 0));
}

bool NeedsFeathering(const Quad& quad) {
    return quad.fill != Quad::Fill::Glyph && quad.fill != Quad::Fill::ColorGlyph &&
           std::min(std::abs(quad.across.x), std::abs(quad.across.y)) > 0.01f;
}

/// The quads at the front that one call can draw.
std::span<const Quad> LeadingRun(std::span<const Quad> quads) {
    const auto end = std::ranges::find_if(quads, [&first = quads.front()](const Quad& quad) {
        return quad.fill != first.fill || quad.sprite != first.sprite || quad.clip != first.clip ||
               NeedsFeathering(quad) != NeedsFeathering(first);
    });
    return {quads.begin(), end};
}

/// Each level of detail halves the picture, so a drawing that shows n of its texels to a pixel, or more, needs no level
/// finer than log2(n). The smaller of the two directions of each quad counts, as the driver picks by the larger one.
int FinestLevelNeeded(std::span<const Quad> run, const Sprite& sprite, Vec2 pixelsPerUnit) {
    float fewestTexelsPerPixel = std::numeric_limits<float>::infinity();
    for (const Quad& quad : run) {
        const float across = std::hypot(quad.across.x * pixelsPerUnit.x, quad.across.y * pixelsPerUnit.y);
        const float up = std::hypot(quad.up.x * pixelsPerUnit.x, quad.up.y * pixelsPerUnit.y);
        if (across > 0 && up > 0) {
            fewestTexelsPerPixel =
                std::min({fewestTexelsPerPixel, std::abs(quad.source.size.x) * sprite.size.x / across,
                          std::abs(quad.source.size.y) * sprite.size.y / up});
        }
    }
    return fewestTexelsPerPixel >= 1 && std::isfinite(fewestTexelsPerPixel)
               ? static_cast<int>(std::floor(std::log2(fewestTexelsPerPixel)))
               : 0;
}

bool HasOpaqueColors(const Quad& quad) {
    return std::ranges::all_of(quad.colors, [](const Quad::PackedColor& color) { return color.back() == 255; });
}

} // namespace

Renderer::Renderer() {
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(QuadProgram::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(QuadProgram::Source, 2, GL_FLOAT, offsetof(Vertex, source));
    describe(QuadProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    for (const GlyphTexture& texture : {glyphTexture_, colorGlyphTexture_}) {
        glDeleteTextures(1, &texture.id);
    }
}

void Renderer::Draw(const DrawList& list, Vec2 screenSize, const Rect& viewport) {
    screenSize_ = screenSize;
    viewport_ = viewport;
    UploadVertices(list);
    UploadGlyphs();

    CallWithPixels(glViewport, viewport);
    ApplyClip(list, Placement::noMask);
    glClear(GL_COLOR_BUFFER_BIT);

    int clip = Placement::noMask;
    for (std::size_t first = 0; first < list.quads.size();) {
        const auto run = LeadingRun(std::span(list.quads).subspan(first));
        if (std::exchange(clip, run.front().clip) != run.front().clip) {
            ApplyClip(list, clip);
        }
        DrawRun(run, first, false);
        first += run.size();
    }
    textures_.EndFrame();
}

std::size_t Renderer::AddVertices(std::span<const Quad> quads) {
    const std::size_t firstQuad = vertices_.size() / triangleCorners.size();
    const Vec2 toClipSpace(2 / screenSize_.x, 2 / screenSize_.y);
    for (const Quad& quad : quads) {
        if (quad.sprite) {
            textures_.Request(*quad.sprite);
        }
        for (const std::size_t corner : triangleCorners) {
            const Vec2 share = unitCorners[corner];
            const Vec2 position = quad.origin + quad.across * share.x + quad.up * share.y;
            const Vec2 source = quad.source.origin + quad.source.size * share;

            // Textures hold their top row first.
            vertices_.push_back({position * toClipSpace - Vec2(1, 1), {source.x, 1 - source.y}, quad.colors[corner]});
        }
    }
    return firstQuad;
}

void Renderer::UploadVertices(const DrawList& list) {
    vertices_.clear();
    firstQuadOfClip_.clear();
    AddVertices(list.quads);
    for (const Clip& clip : list.clips) {
        firstQuadOfClip_.push_back(AddVertices(clip.shape));
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices_).size_bytes()), vertices_.data(),
                 GL_STREAM_DRAW);
}

void Renderer::UploadGlyphs() {
    FontLibrary& fonts = Engine::Current().resources().fonts();
    Upload(fonts.atlas(), glyphTexture_);
    Upload(fonts.colorAtlas(), colorGlyphTexture_);
}

void Renderer::Upload(GlyphAtlas& atlas, GlyphTexture& texture) {
    const int changedRow = atlas.TakeFirstChangedRow();
    if (texture.id == 0 && atlas.rowCount() == 0) {
        return;
    }
    const bool isColor = atlas.channels() == 4;
    if (texture.id == 0) {
        glGenTextures(1, &texture.id);
        glBindTexture(GL_TEXTURE_2D, texture.id);
        glTexStorage2D(GL_TEXTURE_2D, 1, isColor ? GL_RGBA8 : GL_R8, atlas.side(), atlas.side());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    const int firstRow = std::exchange(texture.hasUploaded, true) ? changedRow : 0;
    const int rowCount = atlas.rowCount() - firstRow;
    if (rowCount > 0) {
        glBindTexture(GL_TEXTURE_2D, texture.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, atlas.side(), rowCount, isColor ? GL_RGBA : GL_RED,
                        GL_UNSIGNED_BYTE, atlas.pixels().data() + firstRow * atlas.side() * atlas.channels());
    }
}

void Renderer::ApplyClip(const DrawList& list, int clip) {
    SetEnabled(GL_SCISSOR_TEST, clip != Placement::noMask);
    if (clip != Placement::noMask) {
        const Vec2 scale(viewport_.size.x / screenSize_.x, viewport_.size.y / screenSize_.y);
        const Rect& bounds = list.clips[clip].bounds;
        CallWithPixels(glScissor, {viewport_.origin + bounds.origin * scale, bounds.size * scale});
    }
    const int depth = WriteStencil(list, clip);
    SetEnabled(GL_STENCIL_TEST, depth > 0);
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

int Renderer::WriteStencil(const DrawList& list, int clip) {
    if (clip == Placement::noMask) {
        return 0;
    }
    const int depth = WriteStencil(list, list.clips[clip].parent);
    const auto& shape = list.clips[clip].shape;
    if (shape.empty()) {
        return depth;
    }
    if (depth == 0) {
        glEnable(GL_STENCIL_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawRun(shape, firstQuadOfClip_[clip], true);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return depth + 1;
}

void Renderer::DrawRun(std::span<const Quad> run, std::size_t firstQuad, bool isMaskShape) {
    const Quad& first = run.front();
    const bool isFeathered = NeedsFeathering(first);

    // A program that is new to this run compiles before the run waits for its picture, which decodes meanwhile.
    using enum QuadProgram::Edge;
    const QuadProgram::Edge visibleEdge = isFeathered ? Feathered : Plain;
    const QuadProgram::Edge edge = isMaskShape ? Cut : visibleEdge;
    programs_.try_emplace({first.fill, edge}, first.fill, edge).first->second.Use();

    bool isOpaque = first.fill == Quad::Fill::Solid;
    if (first.fill == Quad::Fill::Picture) {
        const Vec2 pixelsPerUnit(viewport_.size.x / screenSize_.x, viewport_.size.y / screenSize_.y);
        const auto texture = textures_.Get(*first.sprite, FinestLevelNeeded(run, *first.sprite, pixelsPerUnit));
        glBindTexture(GL_TEXTURE_2D, texture.id);
        isOpaque = texture.isOpaque;
    } else if (first.fill == Quad::Fill::Glyph) {
        glBindTexture(GL_TEXTURE_2D, glyphTexture_.id);
    } else if (first.fill == Quad::Fill::ColorGlyph) {
        glBindTexture(GL_TEXTURE_2D, colorGlyphTexture_.id);
    }
    SetEnabled(GL_BLEND, !isOpaque || isFeathered || !std::ranges::all_of(run, HasOpaqueColors));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstQuad * triangleCorners.size()),
                 static_cast<GLsizei>(run.size() * triangleCorners.size()));
}

} // namespace Platform
