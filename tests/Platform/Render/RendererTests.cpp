/*
 * Draws small scenes and reads the pixels back to check colours, slicing, levels of detail, edges,
 * masks and text. The fixture sets up a screen of 200 by 200 pixels with the scene's origin in its
 * middle and y pointing up. Tests add nodes under root, take a shot, change the nodes in place and
 * take another. Each shot draws the scene as it stands at that moment, so no frame has to be run
 * between a change and a shot.
 */
#include "Platform/Core/Resources.h"
#include "Platform/Scene/DrawListBuilder.h"
#include "Platform/Scene/Group.h"
#include "Platform/Scene/Mask.h"
#include "Platform/Text/Label.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

#include <array>

using namespace Platform;

namespace {

// Two steps of tolerance per channel leave room for rounding, as when 63.75 is stored as 63 or 64.
MATCHER_P3(IsColor, red, green, blue, "") {
    return std::abs(arg[0] - red) <= 2 && std::abs(arg[1] - green) <= 2 && std::abs(arg[2] - blue) <= 2;
}

struct Drawing : testing::Test, Stage {
    Drawing() {
        display.size = {200, 200};
        RunFrame();
    }

    /// Six by six pixels: an opaque red middle of two by two, clear corners, and blue edges.
    const Sprite* Cross() {
        DecodedPicture picture{{6, 6}, {}};
        for (int pixel = 0; pixel < 36; ++pixel) {
            // Counts whether the column and the row lie in the middle third. Pixel 14 (row 2,
            // column 2) gives 2, pixel 12 (row 2, column 0) gives 1 and pixel 0 gives 0.
            const int middleCount = (pixel % 6 / 2 == 1) + (pixel / 12 == 1);
            // The four values are red, green, blue and alpha in turn: 2 gives opaque red, 1 opaque
            // blue and 0 a clear pixel.
            for (const bool isFull : {middleCount == 2, false, middleCount == 1, middleCount > 0}) {
                picture.pixels.push_back(isFull ? 255 : 0);
            }
        }
        cross = {"cross", dataFolder() / "cross.png", {6, 6}, {2, 2, 2, 2}};
        EXPECT_TRUE(picture.SavePng(cross.file));
        return &cross;
    }

    /// Sixty-four pixels square, in columns of black and white a pixel wide, which only the finest level of detail
    /// can tell apart.
    const Sprite* Stripes() {
        DecodedPicture picture{{64, 64}, {}};
        for (int pixel = 0; pixel < 64 * 64; ++pixel) {
            // The width is even, so the parity of the index is that of the column in every row.
            const std::uint8_t shade = pixel % 2 == 0 ? 0 : 255;
            picture.pixels.insert(picture.pixels.end(), {shade, shade, shade, 255});
        }
        stripes = {"stripes", dataFolder() / "stripes.png", {64, 64}, {}};
        EXPECT_TRUE(picture.SavePng(stripes.file));
        return &stripes;
    }

    // Takes a point measured from the middle, each coordinate from -100 to 99. The rows of a shot
    // run from the top down, so (0, 0) is row 99, column 100, at byte 79600. An x out of range
    // would silently land in a neighbouring row.
    std::array<int, 3> PixelAt(int x, int y) {
        const auto shot = Screenshot();
        const auto* pixel = &shot.pixels.at(4 * ((99 - y) * 200 + 100 + x));
        return {pixel[0], pixel[1], pixel[2]};
    }

    Sprite cross;
    Sprite stripes;
};

TEST_F(Drawing, ColourIsImageTimesTintTimesTheAlphaOfEachGroup) {
    auto* outer = Add<Group>(root, {});
    auto* inner = Add<Group>(outer, {});
    Image* image = Add(inner, {50, 50}, {0, 50});
    outer->alpha = inner->alpha = 0.5f;
    image->color = {1, 1, 0, 1};
    image->tint = {1, 0.5f, 1, 1};

    // Red is 255 x 0.5 x 0.5, about 64, and the tint halves green to 32. Once the inner group
    // ignores its parents, only its own 0.5 is left, which doubles both.
    EXPECT_THAT(PixelAt(0, 50), IsColor(64, 32, 0));
    inner->ignoresParentGroups = true;
    EXPECT_THAT(PixelAt(0, 50), IsColor(128, 64, 0));
    // The image covers y from 25 to 75, so its mirror image below the middle must stay black.
    EXPECT_THAT(PixelAt(0, -50), IsColor(0, 0, 0));
}

TEST_F(Drawing, SliceBordersKeepTheirSizeUntilTheNodeIsTooSmall) {
    Image* image = Add(root, {180, 180});
    image->sprite = Cross();
    image->type = ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 0.1f;
    EXPECT_THAT(PixelAt(0, 0), IsColor(255, 0, 0));
    // The node ends at 90, so 80 lies in its right border, and (80, 80) lies in a clear corner.
    EXPECT_THAT(PixelAt(80, 0), IsColor(0, 0, 255));
    EXPECT_THAT(PixelAt(80, 80), IsColor(0, 0, 0));

    image->node().sizeDelta = {20, 180};
    // The node now ends at 10: 6 must still be border and 11 is outside.
    EXPECT_THAT(PixelAt(6, 0), IsColor(0, 0, 255));
    EXPECT_THAT(PixelAt(11, 0), IsColor(0, 0, 0));
}

TEST_F(Drawing, APictureFirstDrawnSmallShowsItsDetailWhenDrawnLarger) {
    Image* image = Add(root, {8, 8});
    image->sprite = Stripes();
    // Eight columns fall on each pixel, so black and white average to grey.
    EXPECT_THAT(PixelAt(0, 0), IsColor(128, 128, 128));

    image->node().sizeDelta = {64, 64};
    // At full size the image starts at x = -32, so pixel 0 shows column 32, which is black, and
    // pixel 1 shows column 33, which is white. What was kept from the small drawing must not limit
    // this one.
    EXPECT_THAT(PixelAt(0, 0), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt(1, 0), IsColor(255, 255, 255));
}

TEST_F(Drawing, APictureFirstDrawnSmallLooksAsIfItHadEveryLevelOfDetail) {
    Image* everyLevel = Add(root, {64, 64}, {-50, 0});
    everyLevel->sprite = Stripes();
    // Drawn once at full size, so that this picture has its finest level before it shrinks.
    Screenshot();

    // Around the sizes at which the driver turns from one level to the next, each a picture new to the cache.
    const std::array texelsPerPixel{1.35f, 1.5f, 2.7f, 3.0f};
    std::array<Sprite, texelsPerPixel.size()> pictures;
    // Stripes() has filled in the sprite above, so it can be copied only from here on.
    pictures.fill(stripes);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        SCOPED_TRACE(texelsPerPixel[index]);
        const Vec2 size = Vec2(64, 64) / texelsPerPixel[index];
        everyLevel->node().sizeDelta = size;
        Image* drawnSmall = Add(root, size, {50, 0});
        drawnSmall->sprite = &pictures[index];

        const DecodedPicture shot = Screenshot();
        // Reads the red value along row 100. The two images are centred 100 pixels apart, so x and
        // x + 100 meet the same spot of each.
        const auto shadeAt = [&shot](int x) { return shot.pixels.at(4 * (100 * 200 + x)); };
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(shadeAt(x), shadeAt(x + 100)) << "at x = " << x;
        }
        // Destruction waits for the end of a frame, so one is run before the next picture takes
        // this place.
        drawnSmall->node().Destroy();
        RunFrame();
    }
}

TEST_F(Drawing, OnlyTiltedEdgesAreSmoothed) {
    // The half unit puts the straight edges between pixels, at 50.25, where smoothing would leave
    // half tones.
    Image* image = Add(root, {100.5, 100.5});
    const auto countHalfTones = [this] {
        // This counts bytes, not pixels, so one grey pixel adds three.
        return std::ranges::count_if(Screenshot().pixels, [](int value) { return value > 20 && value < 235; });
    };
    EXPECT_EQ(countHalfTones(), 0);

    image->node().rotation = -7;
    EXPECT_GT(countHalfTones(), 500);
    EXPECT_THAT(PixelAt(47, 0), IsColor(255, 255, 255));
}

TEST_F(Drawing, PictureAndRotatedMasksNest) {
    Image* picture = Add(root, {180, 180});
    picture->sprite = Cross();
    // The cross only cuts the shape here; its own red and blue must not show.
    picture->node().AddComponent<Mask>(Mask::Shape::Picture)->showsGraphic = false;
    auto* diagonal = Add<Mask>(picture, {400, 40});
    diagonal->node().rotation = 45;
    Add(diagonal, {500, 500});

    EXPECT_THAT(PixelAt(20, 20), IsColor(255, 255, 255));
    // This point is about 28 units from the diagonal, whose half width is 20. The next one lies on
    // the diagonal, but in a clear corner of the cross.
    EXPECT_THAT(PixelAt(20, -20), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt(70, 70), IsColor(0, 0, 0));
}

TEST_F(Drawing, AScreenTallerThanWideShowsNothingOutsideTheLandscapeBandInItsMiddle) {
    display.ReportWindowSize({100, 200});
    RunFrame();
    // Both reach far above and below the band, which is 100 pixels wide and 50 high, from 75 up to 125.
    Add(root, {50, 1000}, {-25, 0})->color = {1, 0, 0, 1};
    // The same bar behind a mask of its own, because a mask must not open up what the band shuts
    // out.
    Add(Add<Mask>(root, {50, 1000}, {25, 0}), {50, 1000})->color = {1, 0, 0, 1};

    const auto shot = Screenshot();
    // PixelAt counts on rows of 200 pixels, while this screen has rows of 100.
    const auto redAt = [&shot](int x, int y) { return shot.pixels.at(4 * ((199 - y) * 100 + x)); };
    for (const int x : {25, 75}) {
        EXPECT_EQ(redAt(x, 100), 255) << x;
        EXPECT_EQ(redAt(x, 77), 255) << x;
        EXPECT_EQ(redAt(x, 73), 0) << x;
        EXPECT_EQ(redAt(x, 127), 0) << x;
    }
}

TEST_F(Drawing, AnUnchangedScreenGivesAnEqualListAndTextSurvivesAFullAtlas) {
    auto* label = Add<Label>(root, {200, 200});
    label->text = "Varnel";
    const auto before = Screenshot();
    DrawListBuilder builder;
    DrawList first;
    DrawList second;
    builder.Build(first);
    builder.Build(second);
    EXPECT_EQ(first, second);

    label->text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The letters grow by a tenth each round until the atlas is full and the generation changes.
    // The limit of 1000 ends the loop after at most 25 builds if that does not happen.
    for (label->fontSize = 100; second.glyphGeneration == 0; label->fontSize *= 1.1f) {
        ASSERT_LT(label->fontSize, 1000);
        builder.Build(second);
    }
    label->text = "Varnel";
    // This has to be the size the label began with, since the shot is compared with the one taken
    // before the size was touched.
    label->fontSize = 36;
    EXPECT_THAT(Screenshot().pixels, testing::Pointwise(testing::Truly([](const auto& pair) {
                                                            return std::abs(std::get<0>(pair) - std::get<1>(pair)) <= 2;
                                                        }),
                                                        before.pixels));
}

TEST_F(Drawing, AHaloHugsEveryLetterFromBehind) {
    auto* label = Add<Label>(root, {180, 100});
    label->text = "OL";
    label->fontSize = 70;
    label->alignment = TextAlignment::Center;
    struct Ink {
        Rect bounds;
        int count = 0;
    };
    const auto inkWhere = [this](auto isInk) {
        const DecodedPicture shot = Screenshot();
        Ink ink;
        for (int y = 0; y < shot.size.height; ++y) {
            for (int x = 0; x < shot.size.width; ++x) {
                if (isInk(&shot.pixels.at(4 * (y * shot.size.width + x)))) {
                    const Rect pixel{{static_cast<float>(x), static_cast<float>(y)}, {1, 1}};
                    // The first pixel found starts the bounds; joining it to the empty rectangle
                    // would stretch them to the corner of the shot.
                    ink.bounds = ink.count++ == 0 ? pixel : ink.bounds.Union(pixel);
                }
            }
        }
        return ink;
    };
    // White letters and the red halo differ in green; blended edge pixels from 60 to 200 count as
    // neither.
    const auto isLetter = [](const std::uint8_t* pixel) { return pixel[0] > 200 && pixel[1] > 200; };
    const auto isHalo = [](const std::uint8_t* pixel) { return pixel[0] > 200 && pixel[1] < 60; };
    const Ink bare = inkWhere(isLetter);
    EXPECT_EQ(inkWhere(isHalo).count, 0);

    label->haloWidth = 5;
    label->haloColor = {1, 0, 0, 1};
    const Ink letters = inkWhere(isLetter);
    const Ink halo = inkWhere(isHalo);
    // A halo drawn over the letters would eat into their count.
    EXPECT_NEAR(letters.count, bare.count, bare.count * 0.02);
    // The second pair is turned round, with the letters first, so that both differences come to
    // about +5.
    for (const auto& [grown, core] :
         {std::pair(halo.bounds.origin, letters.bounds.origin), std::pair(letters.bounds.max(), halo.bounds.max())}) {
        EXPECT_NEAR(core.x - grown.x, 5, 1.5);
        EXPECT_NEAR(core.y - grown.y, 5, 1.5);
    }
    // It follows the letters rather than filling a plate behind them: the hole of the O and the corner of the L stay
    // clear.
    EXPECT_LT(halo.count, halo.bounds.size.x * halo.bounds.size.y / 2);
}

} // namespace

TEST_F(Drawing, AnEmojiKeepsItsOwnColoursBesideTintedLetters) {
    auto* label = Add<Label>(root, {200, 200});
    label->text = "H\U0001F600";
    label->fontSize = 80;
    label->alignment = TextAlignment::Center;
    label->color = {0.2f, 0.4f, 1};
    const DecodedPicture shot = Screenshot();
    int yellow = 0;
    int letter = 0;
    for (std::size_t pixel = 0; pixel < shot.pixels.size(); pixel += 4) {
        const auto* rgb = &shot.pixels[pixel];
        yellow += rgb[0] > 200 && rgb[1] > 150 && rgb[2] < 100;
        // The tint of 0.2 and 0.4 gives 51 and 102 of 255. An emoji that took the tint would lose
        // its yellow.
        letter += std::abs(rgb[0] - 51) <= 2 && std::abs(rgb[1] - 102) <= 2 && rgb[2] >= 253;
    }
    EXPECT_GT(yellow, 500);
    EXPECT_GT(letter, 200);
}
