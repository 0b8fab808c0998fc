/*
 * Opens a font file twice, with FreeType for drawing and with HarfBuzz for shaping and measuring.
 * Shape turns text into placed glyphs, converts font units to ems and then lifts marks that would
 * collide, using bounds from the same tables. Rasterise works in pixels: an outline is rendered,
 * thickened or grown if asked, while a colour face has one of its stored pictures scaled.
 * Rasterising changes the size and the glyph slot of the one FreeType face, so each call selects
 * its size anew and copies the pixels out before it returns.
 */
#include "Platform/Text/Face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Platform {

namespace {

constexpr float boldStrokeInEms = 0.025f;

bool IsOfLettersThatStandApart(hb_script_t script) {
    switch (script) {
    case HB_SCRIPT_LATIN:
    case HB_SCRIPT_GREEK:
    case HB_SCRIPT_CYRILLIC:
    case HB_SCRIPT_ARMENIAN:
    // Common and inherited stand for characters that belong to no single script, such as digits,
    // punctuation and combining marks.
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_INHERITED:
        return true;
    default:
        return false;
    }
}

/// FreeType measures in sixty-fourths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Turns a C library's release function into the deleter of a unique_ptr, which does not call it
// for null.
template <class T, auto destroy>
using Handle = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

Face::Bitmap Copy(const FT_Bitmap& source, int left, int top) {
    const PixelSize size{static_cast<int>(source.width), static_cast<int>(source.rows)};
    // FreeType gives the top edge above the baseline: a top of 7 with 10 rows puts the bottom at
    // -3, below the pen.
    Face::Bitmap bitmap{size, Vec2(left, top - size.height), {}};
    for (int row = 0; row < size.height; ++row) {
        // Row by row, because the pitch may be larger than the width and the padding must not get
        // into the pixels.
        std::copy_n(source.buffer + row * source.pitch, size.width, std::back_inserter(bitmap.pixels));
    }
    return bitmap;
}

/// A colour face keeps its glyphs as pictures of a few sizes: the smallest that is not smaller than wanted, or else the
/// largest, is the sharpest to scale.
FT_Error SelectStrike(FT_Face face, float pixelsPerEm) {
    // The list of sizes counts in sixty-fourths, unlike the size metrics that RasteriseColor
    // reads, which are whole pixels.
    const auto sizeOf = [face](int strike) { return static_cast<float>(face->available_sizes[strike].y_ppem) / 64; };
    int chosen = 0;
    for (int strike = 1; strike < face->num_fixed_sizes; ++strike) {
        const bool isLargeEnough = sizeOf(strike) >= pixelsPerEm;
        const bool wasLargeEnough = sizeOf(chosen) >= pixelsPerEm;
        // If just one of the two is large enough, it wins; if both are, the smaller does, and if
        // neither is, the larger. Of 20, 40 and 136, a wish for 30 picks 40 and a wish for 200
        // picks 136.
        if (isLargeEnough != wasLargeEnough ? isLargeEnough : (sizeOf(strike) < sizeOf(chosen)) == isLargeEnough) {
            chosen = strike;
        }
    }
    return FT_Select_Size(face, chosen);
}

/// How much of the source pixel `index` lies between `from` and `to`, in source pixels.
float Overlap(int index, float from, float to) {
    // Pixel 2 against the stretch from 2.5 to 4 gives 0.5; a pixel outside the stretch would come
    // out negative, hence the floor of 0.
    return std::max(0.f, std::min(to, index + 1.f) - std::max(from, static_cast<float>(index)));
}

/// The picture of a colour glyph at `scale` times its size, averaged over the source pixels that each pixel covers.
/// FreeType gives premultiplied blue, green, red and alpha; the atlas takes red first.
Face::Bitmap Scale(const FT_Bitmap& source, int left, int top, float scale) {
    // At least one pixel each way, so that a tiny scale neither loses the picture nor makes the
    // step divide by zero.
    const int width = std::max(1, static_cast<int>(std::lround(source.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(source.rows * scale)));
    // How many source pixels one pixel covers each way. Ten columns at a scale of 0.3 become three
    // with a step of 3.33, so the first takes columns 0 to 2 whole and a third of column 3.
    const Vec2 step(static_cast<float>(source.width) / width, static_cast<float>(source.rows) / height);
    // The row count is unsigned: without the cast, a bottom edge below the baseline would wrap
    // round to a huge number.
    Face::Bitmap bitmap{{width, height}, Vec2(left, top - static_cast<int>(source.rows)) * scale, {}, true};
    bitmap.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    constexpr std::array<int, 4> sourceChannelOf{2, 1, 0, 3};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            const float left = x * step.x;
            const float top = y * step.y;
            // Rounding can carry the far edge just past the last row or column, so both loops stop
            // at the picture's own size.
            for (int row = static_cast<int>(top); row < std::min<int>(std::ceil(top + step.y), source.rows); ++row) {
                for (int column = static_cast<int>(left);
                     column < std::min<int>(std::ceil(left + step.x), source.width); ++column) {
                    const float weight = Overlap(row, top, top + step.y) * Overlap(column, left, left + step.x);
                    const std::uint8_t* pixel = source.buffer + row * source.pitch + column * 4;
                    for (int channel = 0; channel < 4; ++channel) {
                        sum[channel] += weight * pixel[sourceChannelOf[channel]];
                    }
                }
            }
            for (const float value : sum) {
                // The weights add up to the area of one step, so dividing by it leaves an evenly
                // coloured patch at its value.
                bitmap.pixels.push_back(static_cast<std::uint8_t>(std::lround(value / (step.x * step.y))));
            }
        }
    }
    return bitmap;
}

Face::Bitmap RasteriseColor(FT_Face face, unsigned glyph, float pixelsPerEm) {
    // Scale reads four bytes a pixel, so a glyph that comes in another format yields an empty
    // bitmap.
    if (SelectStrike(face, pixelsPerEm) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    const FT_GlyphSlot slot = face->glyph;
    const float strikeSize = static_cast<float>(face->size->metrics.y_ppem);
    // Scaled from the size really selected, not the one wanted: 34 pixels per em from a strike of
    // 136 is a scale of 0.25.
    return Scale(slot->bitmap, slot->bitmap_left, slot->bitmap_top, pixelsPerEm / strikeSize);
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
    // This makes a copy that the caller must free; the slot stays with the face.
    if (FT_Get_Glyph(slot, &glyph) != 0) {
        return {};
    }

    // Each call replaces the glyph and frees the old one only when it succeeds.
    const bool grown = FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0 &&
                       FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken over only after both calls, as either may have changed the pointer; what is left is
    // freed whether they succeeded or not.
    const Handle<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
    if (!grown) {
        return {};
    }
    const auto* bitmap = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph);
    return Copy(bitmap->bitmap, bitmap->left, bitmap->top);
}

} // namespace

struct Face::Handles {
    // Also runs when Open gives up halfway, with the shaper still null, which HarfBuzz ignores.
    // The face needs no call of its own, because closing the library discards the faces opened
    // from it.
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    /// From the font's tables: FreeType knows no em of a face that holds only pictures.
    float ToEms(hb_position_t units) const { return static_cast<float>(units) / static_cast<float>(unitsPerEm); }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    unsigned unitsPerEm = 1;
};

Face::Face() : handles_(std::make_unique<Handles>()) {}

Face::~Face() = default;

std::unique_ptr<Face> Face::Open(const std::string& file, int index) {
    // The constructor is private, out of reach of make_unique.
    std::unique_ptr<Face> face(new Face);
    Handles& handles = *face->handles_;
    if (FT_Init_FreeType(&handles.library) != 0 ||
        FT_New_Face(handles.library, file.c_str(), index, &handles.outlines) != 0) {
        return nullptr;
    }
    // Both handles may go at the end of this function: HarfBuzz counts references, so the font
    // keeps the face and the face keeps the blob.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), static_cast<unsigned>(index)));
    handles.shaper = hb_font_create(tables.get());
    // Never zero, since ToEms divides by it.
    handles.unitsPerEm = std::max(hb_face_get_upem(tables.get()), 1u);
    return face;
}

bool Face::isColor() const {
    // A face that has outlines besides its colours does not count as one of pictures, and is drawn
    // from the outlines.
    return FT_HAS_COLOR(handles_->outlines) && !FT_IS_SCALABLE(handles_->outlines);
}

bool Face::HasGlyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the one drawn for missing characters, so a mapping to it does not count.
    return hb_font_get_nominal_glyph(handles_->shaper, character, &glyph) && glyph != 0;
}

std::vector<Face::ShapedGlyph> Face::Shape(std::u32string_view text, ScriptRun run) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    // HarfBuzz numbers clusters by position in this array, which is how each glyph gets its
    // character index. Glyphs made from one cluster share it.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), run.isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (run.script != 0) {
        hb_buffer_set_script(buffer.get(), hb_script_from_iso15924_tag(run.script));
    }
    // Fills in only what is still unset, so it must follow the calls above and come before the
    // script is read below.
    hb_buffer_guess_segment_properties(buffer.get());

    // Ligatures would leave no place for letter spacing or a caret between letters that stand apart; a script whose
    // letters join needs its ligatures to be read at all.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const bool lettersStandApart = IsOfLettersThatStandApart(hb_buffer_get_script(buffer.get()));
    hb_shape(handles_->shaper, buffer.get(), &noLigatures, lettersStandApart ? 1 : 0);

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
    // Comes after the conversion, because the bounds it compares are in ems too.
    StackMarks(glyphs);
    return glyphs;
}

bool Face::IsMark(const ShapedGlyph& glyph) const {
    // Either sign is enough: marks often have no advance, and a font's tables may class a glyph as
    // a mark whatever its advance.
    return glyph.advance == 0 ||
           hb_ot_layout_get_glyph_class(hb_font_get_face(handles_->shaper), glyph.id) == HB_OT_LAYOUT_GLYPH_CLASS_MARK;
}

void Face::StackMarks(std::vector<ShapedGlyph>& glyphs) const {
    // Fonts that attach marks only to letters put a second mark on the first: each goes above what lies under it.
    constexpr float overlapAllowed = 0.02f;
    constexpr float gap = 0.04f;
    const auto inkOf = [this](const ShapedGlyph& glyph) {
        const Rect bounds = GlyphBounds(glyph.id);
        return Rect{bounds.origin + glyph.offset, bounds.size};
    };
    std::optional<Rect> base;
    float top = 0;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        ShapedGlyph& glyph = glyphs[index];
        // A stack lasts while marks follow with the same character index; any other glyph ends it,
        // and the next mark measures its base afresh.
        if (index == 0 || glyph.character != glyphs[index - 1].character || !IsMark(glyph)) {
            base.reset();
            continue;
        }
        if (!base) {
            base = inkOf(glyphs[index - 1]);
            top = base->max().y;
        }
        const Rect ink = inkOf(glyph);
        // Marks that start below the middle of the base are left alone. With a base from 0 to 0.5
        // em, a first mark from 0.55 to 0.7 stays and raises the top to 0.7; a second at 0.55 is
        // then lifted by 0.19, to start at 0.74.
        if (ink.origin.y >= base->center().y && ink.origin.y < top - overlapAllowed) {
            glyph.offset.y += top + gap - ink.origin.y;
        }
        // Measured again, since the offset may just have changed.
        top = std::max(top, inkOf(glyph).max().y);
    }
}

Rect Face::GlyphBounds(unsigned glyph) const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(handles_->shaper, glyph, &extents);
    // HarfBuzz measures down from the top edge, with a negative height: in a font of 1000 units, a
    // bearing of 700 and a height of -900 give a bottom at -0.2 and a height of 0.9 ems.
    return {{handles_->ToEms(extents.x_bearing), handles_->ToEms(extents.y_bearing + extents.height)},
            {handles_->ToEms(extents.width), handles_->ToEms(-extents.height)}};
}

Face::Bitmap Face::Rasterise(unsigned glyph, float pixelsPerEm, bool embolden, float haloInEms) const {
    FT_Face face = handles_->outlines;
    if (isColor()) {
        return haloInEms > 0 ? Bitmap{} : RasteriseColor(face, glyph, pixelsPerEm);
    }
    // At 72 dots an inch a point is a pixel, so the size can be passed in pixels; a width of 0
    // means the same as the height. Embedded bitmaps are refused because thickening and growing
    // need an outline.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    if (embolden) {
        const FT_Pos stroke = ToFixed(pixelsPerEm * boldStrokeInEms);
        FT_Outline_Embolden(&slot->outline, stroke);
        // Thickening pushes the outline right and up by the whole stroke; moving it back by half
        // keeps it centred. At 40 pixels per em the stroke is one pixel.
        FT_Outline_Translate(&slot->outline, -stroke / 2, -stroke / 2);
    }
    // After thickening, so that the halo surrounds the bold shape.
    if (haloInEms > 0) {
        return RasteriseGrown(handles_->library, slot, pixelsPerEm * haloInEms);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    return Copy(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

} // namespace Platform
