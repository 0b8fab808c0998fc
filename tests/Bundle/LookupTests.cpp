/*
 * Looks up bundle pictures by id, index or style and compares the paths of the records found,
 * without loading a picture. Ids that match no entry and styles without a picture must end in an
 * exception, whose type tells the causes apart. The last test measures the insets of a button
 * background.
 */
#include "Bundle/BundleAssets.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"

#include <gtest/gtest.h>

using namespace BundleAssets::Image;
using KorvelUtilities::Base::CaseShouldNotOccurException;

TEST(CatalogueLookups, NamePicturesAfterIds) {
    const ScoringCardId variety("ScoringCard_Variety");
    // The example at index 1 has a file name ending in 2, because the files count from 1. A
    // painting without an index gets the first background, and the flag of AchievementImage picks
    // the unlocked picture.
    const std::pair<BundleImage, std::string> cases[] = {
        {Gameplay::ArtCardForId(ArtCardId("Art_Precious")), "Gameplay/ArtCards/Precious"},
        {Gameplay::Scoring::ScoringCardForId(variety), "Gameplay/ScoringCards/VarietyBackground"},
        {Gameplay::Scoring::ScoringCardExamplesForId(variety)[1],
         "Gameplay/ScoringCards/Examples/ScoringCard_Variety_2"},
        {MainMenu::LocalGameTab::ScoringCardPreviewBackgroundForId(variety),
         "Gameplay/ScoringCards/ArtSnippets/Variety"},
        {Gameplay::PaintingBackgroundForIndex(std::nullopt), "Backgrounds/Paintings/Painting_bg_1"},
        {MainMenu::AchievementImage("ACH_MEET_ALL_SCORING_CONDITIONS_WITH_1_PAINTING", true),
         "Achievements/ACH_MEET_ALL_SCORING_CONDITIONS_WITH_1_PAINTING_UNLOCKED"},
    };
    for (const auto& [record, path] : cases) {
        EXPECT_EQ(record.path.text(), "Images/2x/" + path);
    }
}

TEST(CatalogueLookups, BuildNoPathFromAForeignId) {
    // The prefix is a proper one, so a lookup that merely cut it off and pasted the rest into a
    // path would climb out of the picture folder.
    const ScoringCardId foreign("ScoringCard_../../secret");
    EXPECT_THROW(Gameplay::ArtCardForId(ArtCardId("Art_../../secret")), std::out_of_range);
    EXPECT_THROW(Gameplay::Scoring::ScoringCardForId(foreign), std::out_of_range);
    EXPECT_THROW(Gameplay::Scoring::ScoringCardExamplesForId(foreign), std::out_of_range);
    EXPECT_THROW(MainMenu::LocalGameTab::ScoringCardPreviewBackgroundForId(foreign), std::out_of_range);
    EXPECT_THROW(MainMenu::AchievementImage("ACH_/../../secret", false), std::invalid_argument);
    // These 204 characters are all plain letters and an underscore, so only the length can be the
    // reason for refusal, unlike the slashes and dots above.
    EXPECT_THROW(MainMenu::AchievementImage("ACH_" + std::string(200, 'A'), false), std::length_error);
}

TEST(CatalogueLookups, RefuseStylesThatHaveNoPicture) {
    EXPECT_THROW(Controls::ActionButtonBackground(ActionButtonColorStyle::DarkBlue, ActionButtonSize::Big),
                 CaseShouldNotOccurException);
    EXPECT_THROW(Controls::ActionButtonIconImage(ActionButtonIconStyle::NoIcon), CaseShouldNotOccurException);
    EXPECT_THROW(Gameplay::Scoring::BackgroundForBadgeType(PointsBadgeType::Silver), CaseShouldNotOccurException);
}

TEST(CatalogueLookups, GiveAButtonsShadowRoomInUIUnits) {
    const auto insets =
        Controls::ActionButtonBackground(ActionButtonColorStyle::Blue, ActionButtonSize::Small).contentInsets();
    EXPECT_EQ(insets.size(), Platform::Vec2(8, 8));
    // Half the size in each direction, 4 of 8, as when all the room lies on one side.
    EXPECT_EQ(insets.centerOffset(), Platform::Vec2(-4, 4));
}
