#include "Platform/Text/Face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>

namespace Platform {

namespace {

constexpr float boldStrokeInEms = 0.025f;

/// FreeType measures in sixty-fourths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

template <class T, auto destroy>
using Handle = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

Face::Bitmap Copy(const FT_Bitmap& source, int left, int top) {
    const PixelSize size{static_cast<int>(source.width), static_cast<int>(source.rows)};
    Face::Bitmap bitmap{size, Vec2(left, top - size.height), {}};
    for (int row = 0; row < size.height; ++row) {
        std::copy_n(source.buffer + row * source.pitch, size.width, std::back_inserter(bitmap.coverage));
    }
    return bitmap;
}

/// The glyph grown by `radius` pixels all round, with round corners, as a stroke with round joins would draw it.
Face::Bitmap RasteriseGrown(FT_Library library, FT_GlyphSlot slot, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) {
        return {};
    }
    const Handle<FT_StrokerRec_, FT_Stroker_Done> ownedStroker(stroker);
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) {
        return {};
    }

    // Each call replaces the glyph and frees the old one only when it succeeds.
    const bool grown = FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0 &&
                       FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Handle<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
    if (!grown) {
        return {};
    }
    const auto* bitmap = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph);
    return Copy(bitmap->bitmap, bitmap->left, bitmap->top);
}

} // namespace

struct Face::Handles {
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    float ToEms(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
};

Face::Face() : handles_(std::make_unique<Handles>()) {}

Face::~Face() = default;

std::unique_ptr<Face> Face::Open(const std::string& file) {
    std::unique_ptr<Face> face(new Face);
    Handles& handles = *face->handles_;
    if (FT_Init_FreeType(&handles.library) != 0 ||
        FT_New_Face(handles.library, file.c_str(), 0, &handles.outlines) != 0) {
        return nullptr;
    }
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    handles.shaper = hb_font_create(tables.get());
    return face;
}

bool Face::HasGlyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->shaper, character, &glyph) && glyph != 0;
}

std::vector<Face::ShapedGlyph> Face::Shape(std::u32string_view text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());

    // Ligatures would leave no place for letter spacing or a caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(handles_->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned index = 0; index < count; ++index) {
        const auto& position = positions[index];
        glyphs.push_back({infos[index].codepoint,
                          infos[index].cluster,
                          handles_->ToEms(position.x_advance),
                          {handles_->ToEms(position.x_offset), handles_->ToEms(position.y_offset)}});
    }
    return glyphs;
}

Rect Face::GlyphBounds(unsigned glyph) const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(handles_->shaper, glyph, &extents);
    return {{handles_->ToEms(extents.x_bearing), handles_->ToEms(extents.y_bearing + extents.height)},
            {handles_->ToEms(extents.width), handles_->ToEms(-extents.height)}};
}

Face::Bitmap Face::Rasterise(unsigned glyph, float pixelsPerEm, bool embolden, float haloInEms) const {
    FT_Face face = handles_->outlines;
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    if (embolden) {
        const FT_Pos stroke = ToFixed(pixelsPerEm * boldStrokeInEms);
        FT_Outline_Embolden(&slot->outline, stroke);
        FT_Outline_Translate(&slot->outline, -stroke / 2, -stroke / 2);
    }
    if (haloInEms > 0) {
        return RasteriseGrown(handles_->library, slot, pixelsPerEm * haloInEms);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    return Copy(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

} // namespace Platform
