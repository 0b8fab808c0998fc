/*
 * Checks that the shaping cache answers repeated requests for a text and style with one shared
 * shaping, and that it drops shapings left unasked for over two generations. The tests share the
 * stage engine's cache, and a generation is filled by shaping enough other texts.
 */
#include "Platform/Core/Resources.h"
#include "Platform/Text/FontLibrary.h"
#include "Platform/Text/ShapingCache.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

#include <string>

using namespace Platform;

namespace {

struct Shapings : testing::Test, Stage {
    ShapingCache& cache = engine().resources().fonts().shapings();
    TextStyle style;

    /// Shapes distinct texts until at least a generation's worth of characters has been shaped.
    void ShapeAGenerationOfOtherTexts() {
        // Long texts fill a generation in few calls, and the index appended below makes each text
        // new, so none is answered from an earlier one.
        const std::string filler(200, 'x');
        for (std::size_t shaped = 0, index = 0; shaped <= ShapingCache::charactersPerGeneration; ++index) {
            shaped += cache.Shape(filler + std::to_string(index), style)->characters.size();
        }
    }
};

TEST_F(Shapings, AskedAgainAnswersTheSameShapingAndAnotherStyleItsOwn) {
    const auto plain = cache.Shape("Three cards", style);
    EXPECT_EQ(cache.Shape("Three cards", style), plain);
    EXPECT_EQ(plain->characters.size(), ShapedText::Shape("Three cards", style).characters.size());

    TextStyle bold = style;
    bold.fontWeight = 700;
    const auto boldShaped = cache.Shape("Three cards", bold);
    EXPECT_NE(boldShaped, plain);
    const ShapedText direct = ShapedText::Shape("Three cards", bold);
    EXPECT_EQ(boldShaped->characters.front().face, direct.characters.front().face);
    EXPECT_EQ(boldShaped->characters.front().embolden, direct.characters.front().embolden);

    TextStyle cut = style;
    cut.overflow = TextOverflow::Ellipsis;
    EXPECT_FALSE(plain->ellipsis);
    EXPECT_TRUE(cache.Shape("Three cards", cut)->ellipsis);
}

TEST_F(Shapings, KeepsWhatIsAskedForAndForgetsWhatWasNotForTwoGenerations) {
    const auto asked = cache.Shape("Asked for again", style);
    // Held weakly so that the test does not keep the shaping alive itself: it expires once the
    // cache lets go.
    const std::weak_ptr<const ShapedText> forgotten = cache.Shape("Not asked for", style);
    EXPECT_FALSE(forgotten.expired());

    ShapeAGenerationOfOtherTexts();
    // Asking here, between the two generations, is what keeps this shaping in the cache.
    EXPECT_EQ(cache.Shape("Asked for again", style), asked);
    ShapeAGenerationOfOtherTexts();
    EXPECT_EQ(cache.Shape("Asked for again", style), asked);
    EXPECT_TRUE(forgotten.expired());
}

} // namespace
