/*
 * Names the pictures of the game screen, its scoring cards, paintings, inventory and swatches.
 * Fixed pictures are compile-time records made by Picture from a folder and a file name; those
 * that depend on a card, colour or badge come from functions, which build the path when called or
 * return one of the constants. Being inline, each constant is one object for the whole program, so
 * the reference constants can share a record under a second name.
 */
#pragma once

#include "Bundle/ControlStyles.h"
#include "Bundle/Images/Backgrounds.h"
#include "Bundle/Images/Picture.h"
#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "GameModel/Domain/CardId.h"
#include "GameModel/Domain/PointsBadgeType.h"

#include <array>
#include <optional>

namespace BundleAssets::Image::Gameplay {

inline constexpr auto marketDeckBg = Picture(Folder::gameplay + "CardBack");
// A reference, not a copy: the painting's background and shadow further down name the same white
// plate, so a change to that record shows in all three.
inline constexpr const BundleImage& artCardBg = Background::white_cornerRadius_5;
inline constexpr auto artCardFrame = Picture(Folder::gameplay + "ArtCardFrame");
inline constexpr auto artCardBlur = Picture(Folder::gameplay + "ArtCardBlur");
// Pictures are grouped by the folder they lie in, not by their use; this one resolves to
// "Images/2x/Backgrounds/VarnelBg".
inline constexpr auto gameplayBackground = Picture(Folder::backgrounds + "VarnelBg");
// The plus and minus tokens are not among these constants; ImageForSign builds their paths from
// the same "InspirationToken_" stem.
inline constexpr auto inspirationToken = Picture(Folder::gameplay + "InspirationToken");
inline constexpr auto blueInspirationToken = Picture(Folder::gameplay + "InspirationToken_blue");
inline constexpr auto inspirationTokenPrimer = Picture(Folder::gameplay + "InspirationToken_primer");
inline constexpr auto inspirationTokenScoreBg = Picture(Folder::gameplay + "InspirationToken_count_bg");
// The empty braces keep the default raw size and are there only to reach the third parameter. The
// insets of 16 pixels come to 8 UI units at two pixels each.
inline constexpr auto playerScoringInfoBg = Picture(Folder::backgrounds + "PlayerInfoBackground", {}, shadowInsets);
inline constexpr auto playerScoringInfoBgAbandoned =
    Picture(Folder::backgrounds + "PlayerInfoBackgroundAbandoned", {}, shadowInsets);
// Unlike the two plates above, this one carries no shadow insets, so its content area is not
// reduced for a shadow.
inline constexpr auto playerScoringInfoAddonBg = Picture(Folder::backgrounds + "PlayerInfoAddonBackground");
// Taken from the controls folder, so a new picture under that name there also changes the time
// display.
inline constexpr auto timeLeftBackground = Picture(Folder::controls + "Pink_bg");
inline constexpr auto autoEndTurnBackground = Picture(Folder::backgrounds + "AutoEndTurnBackground");
inline constexpr auto gameFinishedBackground = Picture(Folder::backgrounds + "GameFinishedBackground");
inline constexpr auto cardSlotBackground = Picture(Folder::gameplay + "CardSlot");
inline constexpr auto inventoryBackgroundLarge = Picture(Folder::backgrounds + "InventoryBackgroundLarge");
inline constexpr auto inventoryTitleBackground = Picture(Folder::backgrounds + "InventoryTitleBackground");
inline constexpr auto finalScoringSheetsBackground = Picture(Folder::backgrounds + "FinalScoringBackground");
inline constexpr auto verticalLine = Picture(Folder::gameplay + "VerticalLine");

// Accepts all five badge types, silver included, in contrast to Scoring::BackgroundForBadgeType.
BundleImage RibbonImageForBadgeType(PointsBadgeType badgeType);

/// The disc behind a score: in the ribbon's colour, or the plain one.
BundleImage ScoreBackgroundForBadgeType(std::optional<PointsBadgeType> badgeType);

// Empty for None, so a caller has to deal with the case of no picture before using the result.
std::optional<BundleImage> ImageForSign(InspirationTokenSign sign);

/// Like every lookup by card id, throws std::out_of_range for one that is not in the library.
BundleImage ArtCardForId(const ArtCardId& artCardId);

/// Backgrounds count from 1, and the first is the default.
BundleImage PaintingBackgroundForIndex(std::optional<int> index);

} // namespace BundleAssets::Image::Gameplay

namespace BundleAssets::Image::Gameplay::Scoring {

// The silver plates come as two constants, one for each orientation, and the caller picks;
// BackgroundForBadgeType does not lead to them.
inline constexpr auto silverRibbonViewBackgroundVertical = Picture(Folder::backgrounds + "SilverPlate_vertical");
inline constexpr auto silverRibbonViewBackgroundHorizontal = Picture(Folder::backgrounds + "SilverPlate_horizontal");
inline constexpr auto scoringCardBackground = Picture(Folder::backgrounds + "ScoringExplanationBackground");
// The three example pictures stand for one, two and no points, and lie beside the real ribbons in
// the ribbons folder.
inline constexpr auto singlePointRibbon = Picture(Folder::ribbons + "Example_one");
inline constexpr auto doublePointRibbon = Picture(Folder::ribbons + "Example_two");
inline constexpr auto xIcon = Picture(Folder::ribbons + "Example_none");
// Follows the "Ribbon-" naming of RibbonImageForBadgeType, but black is no badge type, so that
// function never returns it.
inline constexpr auto blackRibbon = Picture(Folder::ribbons + "Ribbon-black");
// The name has the form that ScoringCardForId builds, with "Random" in the place of a card's file
// name.
inline constexpr auto randomScoringCardBackground = Picture(Folder::scoringCards + "RandomBackground");
// An empty slot and a random card look the same, because both names refer to one record.
inline constexpr const BundleImage& emptyScoringCardBackground = randomScoringCardBackground;

BundleImage ScoringCardForId(const ScoringCardId& scoringCardId);
// The pair is in file order, "_1" first and "_2" second, and both paths share one folder and stem.
std::array<BundleImage, 2> ScoringCardExamplesForId(const ScoringCardId& scoringCardId);

/// The mat under a Scoring Card. Silver has no card, and throws CaseShouldNotOccurException.
BundleImage BackgroundForBadgeType(PointsBadgeType badgeType);

} // namespace BundleAssets::Image::Gameplay::Scoring

namespace BundleAssets::Image::Gameplay::Painting {

// Shares its record with shadow below and with artCardBg; to give one of them a look of its own,
// replace the reference with a separate Picture.
inline constexpr const BundleImage& background = Background::white_cornerRadius_5;
inline constexpr auto frame = Picture(Folder::gameplay + "PaintingFrame");
inline constexpr auto cardtexture = Picture(Folder::gameplay + "PaintingTexture");
inline constexpr const BundleImage& shadow = Background::white_cornerRadius_5;

/// The dab that marks an uncovered swatch. Views size it from the record's raw size.
BundleImage SwatchIndicatorImageForColor(ArtCardColor color);

} // namespace BundleAssets::Image::Gameplay::Painting

namespace BundleAssets::Image::Inventory {

inline constexpr auto background = Picture(Folder::backgrounds + "InventoryBackground");
inline constexpr auto ribbonsBackground = Picture(Folder::backgrounds + "InventoryRibbonsBackground");

} // namespace BundleAssets::Image::Inventory

namespace BundleAssets::Image::Swatch {

// SwatchBackgroundForColor returns these by colour. A new ArtCardColor needs a constant here and a
// case there, or the lookup throws for it.
inline constexpr auto redSwatchBackground = Picture(Folder::swatches + "Red");
inline constexpr auto yellowSwatchBackground = Picture(Folder::swatches + "Yellow");
inline constexpr auto greenSwatchBackground = Picture(Folder::swatches + "Green");
inline constexpr auto blueSwatchBackground = Picture(Folder::swatches + "Blue");
inline constexpr auto purpleSwatchBackground = Picture(Folder::swatches + "Purple");

BundleImage SwatchBackgroundForColor(ArtCardColor color);

} // namespace BundleAssets::Image::Swatch
