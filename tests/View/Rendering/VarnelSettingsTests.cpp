#include "Support/Engine/TestEngine.h"
#include "Texts/Texts.h"
#include "View/Rendering/VarnelSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(VarnelSettings, ScalesTheInterfaceByTheScreensShape) {
    const std::pair<Platform::PixelSize, float> screens[] = {
        {{2048, 1536}, 2.0227F}, {{1280, 800}, 1.0535F},  {{1700, 1000}, 1.3169F}, {{1750, 1000}, 1.4583F},
        {{1920, 1080}, 1.6F},    {{1800, 1000}, 1.4815F}, {{2340, 1080}, 1.7778F}};
    TestEngine test;
    for (const auto& [size, factor] : screens) {
        test.display.size = size;
        EXPECT_NEAR(VarnelSettings::preferredScaleFactor(), factor, 1e-4) << size.width << "x" << size.height;
    }
}

TEST(VarnelSettings, OffersEachResolutionOnceAndFindsWhatItOffers) {
    TestEngine test;
    test.display.modes = {{1280, 720}, {1280, 720}, {1920, 1080}};
    EXPECT_EQ(VarnelSettings::CalculateSupportedResolutions().size(), 2U);
    EXPECT_EQ(VarnelSettings::GetResolutionFromName("1920x1080"), (Platform::PixelSize{1920, 1080}));
    EXPECT_EQ(VarnelSettings::GetLanguageFromName("Deutsch").code, "de");
    EXPECT_EQ(VarnelSettings::GetNameFromLanguageCode("unheard-of"), "English");
}

/// The language menu offers no code that the texts would refuse to load, and leaves none out.
TEST(VarnelSettings, OffersTheLanguagesThatHaveTexts) {
    EXPECT_TRUE(
        std::ranges::equal(VarnelSettings::SupportedLanguages(), Texts::languageCodes, {}, &LanguageData::code));
}

} // namespace
