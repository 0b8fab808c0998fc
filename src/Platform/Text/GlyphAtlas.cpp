#include "Platform/Text/GlyphAtlas.h"

#include <algorithm>

namespace Platform {

namespace {

/// Sizes come in steps, so that a label which grows does not rasterise anew in every frame.
constexpr float stepsPerDoubling = 4;

/// Glyphs land between pixels. Small ones stay sharp there only when drawn from a larger bitmap.
constexpr float oversampling = 1.65f;
constexpr float largestOversampledSize = 64;
constexpr float largestSize = 400;

/// Blank pixels around each glyph, into which filtering fades.
constexpr int margin = 2;

/// Halos come in steps of this share of an em, which no eye tells apart.
constexpr float haloStepsPerEm = 200;

int SizeStepFor(float pixelsPerEm) {
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * oversampling, largestOversampledSize));
    return static_cast<int>(std::ceil(std::log2(std::clamp(wanted, 4.f, largestSize)) * stepsPerDoubling));
}

} // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Face& face, unsigned glyph, float pixelsPerEm, bool embolden,
                                   float haloInEms) {
    const int step = SizeStepFor(pixelsPerEm);
    const int haloStep = static_cast<int>(std::lround(std::max(haloInEms, 0.f) * haloStepsPerEm));
    const Key key{&face, glyph, step, embolden, haloStep};
    if (const auto cached = entries_.find(key); cached != entries_.end()) {
        return cached->second;
    }
    const float size = std::exp2(static_cast<float>(step) / stepsPerDoubling);
    const float halo = static_cast<float>(haloStep) / haloStepsPerEm;
    const Entry entry = Insert(face.Rasterise(glyph, size, embolden, halo), size);
    return entries_[key] = entry;
}

int GlyphAtlas::TakeFirstChangedRow() {
    return std::exchange(firstChangedRow_, rowCount());
}

GlyphAtlas::Entry GlyphAtlas::Insert(const Face::Bitmap& bitmap, float pixelsPerEm) {
    const PixelSize cell{bitmap.size.width + 2 * margin, bitmap.size.height + 2 * margin};
    if (bitmap.pixels.empty() || std::max(cell.width, cell.height) > side_ || bitmap.isColor != (channels_ == 4)) {
        return {};
    }
    MakeRoomFor(cell);
    const int bitmapRowSize = bitmap.size.width * channels_;
    for (int row = 0; row < bitmap.size.height; ++row) {
        std::copy_n(bitmap.pixels.begin() + row * bitmapRowSize, bitmapRowSize,
                    pixels_.begin() + (shelfTop_ + margin + row) * rowSize() + (shelfEnd_ + margin) * channels_);
    }
    firstChangedRow_ = std::min(firstChangedRow_, shelfTop_);

    // The quad takes in half of the margin; the other half keeps the neighbours out of reach.
    const Vec2 fringe = Vec2::Uniform(margin / 2.f);
    const Vec2 size = cell.ToVec2() - fringe * 2;
    const Vec2 corner = Vec2(shelfEnd_, side_ - shelfTop_ - cell.height) + fringe;
    shelfEnd_ += cell.width;
    const auto side = static_cast<float>(side_);
    return {{(bitmap.origin - fringe) / pixelsPerEm, size / pixelsPerEm}, {corner / side, size / side}};
}

void GlyphAtlas::MakeRoomFor(PixelSize size) {
    if (shelfEnd_ + size.width > side_) {
        shelfTop_ = rowCount();
        shelfEnd_ = 0;
    }
    if (shelfTop_ + size.height > side_) {
        entries_.clear();
        pixels_.clear();
        shelfTop_ = shelfEnd_ = firstChangedRow_ = 0;
        ++generation_;
    }
    pixels_.resize(std::max(pixels_.size(), static_cast<std::size_t>(shelfTop_ + size.height) * rowSize()));
}

} // namespace Platform
