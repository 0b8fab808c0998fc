/*
 * Checks the app's catalogue of pictures and materials against the files that ship with it.
 * AllImages gathers the picture records, which one test loads and decodes and another compares
 * with the folder on disk. The remaining tests cover materials, the order of the inline text
 * pictures and the report for a missing resource.
 */
#include "Bundle/BundleAssets.h"
#include "Bundle/CatalogueListing.h"
#include "Controllers/Achievement/Achievements.h"
#include "KorvelUtilities/Bundle/BundleLoader.h"
#include "KorvelUtilities/Bundle/BundleTextSprite.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Render/DecodedPicture.h"
#include "Support/Engine/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace KorvelUtilities::Bundle;

namespace {

// Achievement pictures are built from an ID and a state, so they are added by walking all
// achievements, each both locked and unlocked.
std::vector<BundleImage> AllImages() {
    auto images = BundleAssets::NamedImages();
    const auto lookedUp = BundleAssets::LookedUpImages();
    images.insert(images.end(), lookedUp.begin(), lookedUp.end());
    for (const auto& achievement : Achievements::all()) {
        for (const bool isUnlocked : {false, true}) {
            images.push_back(BundleAssets::Image::MainMenu::AchievementImage(achievement.id, isUnlocked));
        }
    }
    return images;
}

// A failed ASSERT leaves only this helper, so the calling loop still goes on to the next sprite.
// Opposite borders may meet but not overlap: at a width of 10, borders of 6 and 4 pass while 6 and
// 5 fail.
void ExpectDecodes(const Platform::Sprite& sprite) {
    const auto picture = Platform::DecodedPicture::Load(sprite.file);
    ASSERT_TRUE(picture) << sprite.path;
    EXPECT_EQ(picture->size.ToVec2(), sprite.size) << sprite.path;
    EXPECT_LE(sprite.border.left + sprite.border.right, sprite.size.x) << sprite.path;
    EXPECT_LE(sprite.border.top + sprite.border.bottom, sprite.size.y) << sprite.path;
}

class Catalogue : public testing::Test {
protected:
    // The fixture is built anew for each test, and so is the engine.
    TestEngine engine;
};

} // namespace

TEST_F(Catalogue, EveryPictureLoadsAndDecodes) {
    const auto* atlas = BundleLoader::Load(BundleAssets::TextSpriteAtlas::textAtlas);
    ASSERT_TRUE(atlas);
    // A set of pointers, so a sprite reached through both the atlas and a record is decoded once.
    std::set sprites(atlas->sprites.begin(), atlas->sprites.end());
    for (const auto& record : AllImages()) {
        if (const auto* sprite = BundleLoader::Load(record)) {
            sprites.insert(sprite);
        } else {
            // Records the failure without stopping, so one run lists all missing pictures.
            ADD_FAILURE() << "Missing: " << record.path.text();
        }
    }
    for (const auto* sprite : sprites) {
        ExpectDecodes(*sprite);
    }
}

TEST_F(Catalogue, EveryMaterialLoads) {
    for (const auto& record : BundleAssets::AllMaterials()) {
        EXPECT_TRUE(BundleLoader::Load(record)) << record.path.text();
    }
}

TEST_F(Catalogue, InlinePicturesAreInTheOrderOfTheirTags) {
    const auto* atlas = BundleLoader::Load(BundleAssets::TextSpriteAtlas::textAtlas);
    ASSERT_TRUE(atlas);
    // Stops before the lookups below if the atlas has grown or shrunk; adding an inline picture
    // means updating this count.
    ASSERT_EQ(atlas->sprites.size(), 23u);

    using namespace BundleAssets::Image;
    const std::pair<BundleTextSprite, BundleImage> pieces[] = {
        {BundleTextSprite::hue_icon, Icons::hueIcon},
        {BundleTextSprite::shape_icon, Icons::shapeIcon},
        {BundleTextSprite::texture_icon, Icons::textureIcon},
        {BundleTextSprite::tone_icon, Icons::toneIcon},
        {BundleTextSprite::blue_ribbon, Gameplay::RibbonImageForBadgeType(PointsBadgeType::Blue)},
        {BundleTextSprite::green_ribbon, Gameplay::RibbonImageForBadgeType(PointsBadgeType::Green)},
        {BundleTextSprite::inspiration_token, Gameplay::inspirationToken},
    };
    // A tag finds its picture by index, so a reordered atlas would show the wrong icon without any
    // load failing.
    for (const auto& [sprite, piece] : pieces) {
        EXPECT_EQ(atlas->sprites.at(sprite.indexInAsset)->path, piece.path.text()) << sprite.tag();
    }
}

/// Also keeps the listing honest: a record that it leaves out shows up here as a stray file.
TEST_F(Catalogue, NamesEveryShippedPicture) {
    std::set<std::string> named{"Images/2x/Icons/AppIcon"}; // The window's own, which no view draws.
    for (const auto& record : AllImages()) {
        named.emplace(record.path.text());
    }
    const std::filesystem::path root = Platform::Engine::Current().resources().folder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Images")) {
        const auto folder = entry.path().parent_path().filename();
        // Pictures directly inside a TextSprites folder are left out of the comparison.
        if (entry.is_regular_file() && folder != "TextSprites") {
            // Cuts the path to the form that records use: Images/2x/Icons/AppIcon.png under the
            // root becomes Images/2x/Icons/AppIcon.
            EXPECT_TRUE(named.contains(entry.path().lexically_relative(root).replace_extension())) << entry.path();
        }
    }
}

TEST_F(Catalogue, AMissingResourceIsReportedAndComesBackNull) {
    KorvelUtilities::Logging::CrashReportingLogger::Initialize();
    // The expected error is announced before the load that causes it.
    engine.ExpectError("Could not find asset of type: Sprite in bundle path: Images/2x/Nowhere");
    EXPECT_FALSE(BundleLoader::Load(BundleImage("Images/2x/Nowhere", 2)));
}
