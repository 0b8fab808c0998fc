/*
 * Each lookup here turns an enum value or a card id into a picture record by joining a folder
 * constant with a file name and handing the path to Picture. Badge ribbons and score discs share
 * ColorName, card pictures share CardFileName, and the swatch lookup returns constants from the
 * header. The switches have no default and end in a throw, so a value outside the enum raises
 * CaseShouldNotOccurException instead of yielding a wrong path.
 */
#include "Bundle/Images/Gameplay.h"

#include "Bundle/Images/CardFileName.h"
#include "GameModel/Domain/Library/Library.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"

#include <string>

namespace BundleAssets::Image {

using KorvelUtilities::Base::CaseShouldNotOccurException;

namespace {

// The words are part of file names, so they must match the files' lower-case spelling: Red gives
// "red", which ends up in "Ribbon-red" and "Score_bg_red".
std::string_view ColorName(PointsBadgeType badgeType) {
    switch (badgeType) {
    case PointsBadgeType::Red:
        return "red";
    case PointsBadgeType::Green:
        return "green";
    case PointsBadgeType::Blue:
        return "blue";
    case PointsBadgeType::Purple:
        return "purple";
    case PointsBadgeType::Silver:
        return "silver";
    }
    throw CaseShouldNotOccurException();
}

} // namespace

BundleImage Gameplay::RibbonImageForBadgeType(PointsBadgeType badgeType) {
    return Picture(Folder::ribbons + "Ribbon-" + ColorName(badgeType));
}

BundleImage Gameplay::ScoreBackgroundForBadgeType(std::optional<PointsBadgeType> badgeType) {
    // With Blue the path becomes "Images/2x/Gameplay/Score_bg_blue"; with no badge type ColorName
    // is not called at all and the path ends in "ScoreView_bg".
    return Picture(badgeType ? Folder::gameplay + "Score_bg_" + ColorName(*badgeType)
                             : Folder::gameplay + "ScoreView_bg");
}

std::optional<BundleImage> Gameplay::ImageForSign(InspirationTokenSign sign) {
    if (sign == InspirationTokenSign::None) {
        return std::nullopt;
    }
    // None has already returned, so whatever is not Plus here gets the minus picture.
    return Picture(Folder::gameplay + "InspirationToken_" + (sign == InspirationTokenSign::Plus ? "plus" : "minus"));
}

BundleImage Gameplay::ArtCardForId(const ArtCardId& artCardId) {
    return Picture(Folder::artCards + CardFileName(artCardId));
}

BundleImage Gameplay::PaintingBackgroundForIndex(std::optional<int> index) {
    // The number goes into the name unchecked, so the caller must pass one that has a picture: 3
    // gives "Painting_bg_3", no index gives "Painting_bg_1".
    return Picture(Folder::paintings + "Painting_bg_" + std::to_string(index.value_or(1)));
}

BundleImage Gameplay::Scoring::ScoringCardForId(const ScoringCardId& scoringCardId) {
    return Picture(Folder::scoringCards + CardFileName(scoringCardId) + "Background");
}

std::array<BundleImage, 2> Gameplay::Scoring::ScoringCardExamplesForId(const ScoringCardId& scoringCardId) {
    // The example files are named after the id's own text, not after CardFileName. Going through
    // the library makes an unknown id fail before a path is built.
    const BundlePath stem = Folder::examples + Library::ScoringCard::WithId(scoringCardId).id.ToString();
    return {Picture(stem + "_1"), Picture(stem + "_2")};
}

BundleImage Gameplay::Scoring::BackgroundForBadgeType(PointsBadgeType badgeType) {
    switch (badgeType) {
    case PointsBadgeType::Red:
        return Picture(Folder::scoringCardSlots + "Red_scoring_bg");
    case PointsBadgeType::Green:
        return Picture(Folder::scoringCardSlots + "Green_scoring_bg");
    case PointsBadgeType::Blue:
        return Picture(Folder::scoringCardSlots + "Blue_scoring_bg");
    case PointsBadgeType::Purple:
        return Picture(Folder::scoringCardSlots + "Purple_scoring_bg");
    // Silver is listed so that the switch names each badge type, and leaves through the throw
    // below. ColorName can't serve here, as these file names start with a capital.
    case PointsBadgeType::Silver:
        break;
    }
    throw CaseShouldNotOccurException();
}

BundleImage Gameplay::Painting::SwatchIndicatorImageForColor(ArtCardColor color) {
    switch (color) {
    case ArtCardColor::Red:
        // The raw size is in pixels, two to a UI unit, so {136, 180} comes to 68 by 90 units. Each
        // colour has its own size, which must be kept in step with its file.
        return Picture(Folder::gameplay + "SwatchIndicator_red", {136, 180});
    case ArtCardColor::Yellow:
        return Picture(Folder::gameplay + "SwatchIndicator_yellow", {176, 172});
    case ArtCardColor::Green:
        return Picture(Folder::gameplay + "SwatchIndicator_green", {160, 186});
    case ArtCardColor::Blue:
        return Picture(Folder::gameplay + "SwatchIndicator_blue", {154, 180});
    case ArtCardColor::Purple:
        return Picture(Folder::gameplay + "SwatchIndicator_purple", {172, 186});
    }
    throw CaseShouldNotOccurException();
}

BundleImage Swatch::SwatchBackgroundForColor(ArtCardColor color) {
    switch (color) {
    case ArtCardColor::Red:
        // The unqualified constant is found because the function is defined as a member of the
        // Swatch namespace.
        return redSwatchBackground;
    case ArtCardColor::Yellow:
        return yellowSwatchBackground;
    case ArtCardColor::Green:
        return greenSwatchBackground;
    case ArtCardColor::Blue:
        return blueSwatchBackground;
    case ArtCardColor::Purple:
        return purpleSwatchBackground;
    }
    throw CaseShouldNotOccurException();
}

} // namespace BundleAssets::Image
