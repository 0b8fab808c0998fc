/*
 * Gathers the catalogue's records into plain vectors, one function for each kind of resource, with
 * the pictures split in two. Pictures that have a constant of their own are listed by hand, while
 * those that depend on a card, a badge, a colour or a button state are found by calling the same
 * lookups with the values they take. The functions share no state and build a new vector at each
 * call, so they can be called in any order. Nothing sorts the lists or drops repeats.
 */
#include "Bundle/CatalogueListing.h"

#include "Bundle/BundleAssets.h"
#include "GameModel/Domain/GameConstants.h"
#include "GameModel/Domain/Library/Library.h"

namespace BundleAssets {

using KorvelUtilities::Bundle::BundleImage;
using KorvelUtilities::UIKit::UISelectionState;

// C++ can't walk through the constants of a namespace, so this list is kept by hand: a picture
// added to the catalogue is absent here until it is named below. Constants that are references to
// another picture are left out, since the picture itself is already in the list.
std::vector<BundleImage> NamedImages() {
    std::vector<BundleImage> images;
    // Appends a group at the end, so the result follows the order of the blocks below. The groups
    // must hold BundleImage records, which are copied into the vector.
    const auto add = [&](std::initializer_list<BundleImage> group) { images.insert(images.end(), group); };
    {
        using namespace Image::Background;
        // Each using directive lives in a block of its own, because the namespaces share names:
        // Popup, Tooltip and Inventory each have a "background". Opened together, they would make
        // that name ambiguous.
        add({white_cornerRadius_2, white_cornerRadius_5, white_cornerRadius_10, white_cornerRadius_11_tl_bl,
             white_cornerRadius_11_tl_tr, white_cornerRadius_12_light_green_border, white_cornerRadius_15,
             white_frame_15, burgundy_frame_15_light_border, blue_white_border, blue_cornerRadius_15_tl_bl_white_border,
             blue_cornerRadius_15_tr_br_white_border, orange_cornerRadius_15_tl_bl_white_border,
             orange_cornerRadius_15_tr_br_white_border, orange_white_border, purple_big});
    }
    {
        using namespace Image::Popup;
        // Popup's own "background" is missing on purpose: it refers to purple_big, which the group
        // above holds.
        add({yourTurnBackground, menuOptionsViewBackground, mainMenuBackground, titleBackground, contentBackground});
    }
    {
        using namespace Image::Tooltip;
        add({background});
    }
    {
        using namespace Image::Controls;
        // Only the button plates belong here. The icon names in Controls, such as undoIcon and
        // arrowRightIcon, are references into Icons and come with that group.
        add({changeBackgroundButtonBg, blueButtonBackground_small, blueButtonBackground_big, redButtonBackground_big,
             whiteButtonBackground, purpleButtonBackground, greenButtonBackground, burgundyButtonBackground_big,
             burgundyButtonBackground_small, pinkButtonBackground, pinkButtonBackground_small});
    }
    {
        using namespace Image::Gameplay;
        add({marketDeckBg, artCardFrame, artCardBlur, gameplayBackground, inspirationToken, blueInspirationToken,
             inspirationTokenPrimer, inspirationTokenScoreBg, playerScoringInfoBg, playerScoringInfoBgAbandoned,
             playerScoringInfoAddonBg, timeLeftBackground, autoEndTurnBackground, gameFinishedBackground,
             cardSlotBackground, inventoryBackgroundLarge, inventoryTitleBackground, finalScoringSheetsBackground,
             verticalLine});
    }
    {
        using namespace Image::Gameplay::Scoring;
        add({silverRibbonViewBackgroundVertical, silverRibbonViewBackgroundHorizontal, scoringCardBackground,
             singlePointRibbon, doublePointRibbon, xIcon, blackRibbon, randomScoringCardBackground});
    }
    {
        using namespace Image::Gameplay::Painting;
        add({frame, cardtexture});
    }
    {
        using namespace Image::Inventory;
        add({background, ribbonsBackground});
    }
    {
        using namespace Image::Swatch;
        add({redSwatchBackground, yellowSwatchBackground, greenSwatchBackground, blueSwatchBackground,
             purpleSwatchBackground});
    }
    {
        using namespace Image::Icons;
        // The arrows appear under their names in Icons: arrowIcon_2 is what Controls calls
        // arrowRightIcon, and arrowIcon_3 is its arrowLeftIcon.
        add({playerIcon,
             timeIcon,
             keyIcon,
             crownIcon,
             editIcon,
             undoIcon,
             menuIcon,
             plusIcon,
             equalsIcon,
             refreshIcon,
             backIcon,
             mainMenuCheckmarkIcon,
             winnerIcon,
             arrowIcon,
             arrowIcon_2,
             arrowIcon_3,
             checkmarkXIcon,
             xIcon_2,
             simpleLeftArrow,
             simpleRightArrow,
             minusIcon,
             inGameCheckmarkIcon,
             inGameCheckmarkBoxIcon,
             hueIcon,
             shapeIcon,
             textureIcon,
             toneIcon,
             badgeIcon,
             discordIcon,
             twitterIcon,
             instagamIcon,
             facebookIcon,
             discordIcon_bw,
             twitterIcon_bw,
             instagamIcon_bw,
             facebookIcon_bw,
             slotBottomIndicator,
             slotMiddleIndicator,
             slotTopIndicator,
             tutorialArrow});
    }
    {
        using namespace Image::MainMenu;
        add({appStoreIcon,
             playStoreIcon,
             mainMenuBg,
             mainMenuButtonsBackground,
             mainMenuTabBackground,
             socialInfoBg,
             varnelLogo,
             pelmoLogo,
             zefkoLogo,
             olbrathGamesLogo,
             korvelLogo,
             korvelLogo2,
             selectedMainMenuTabButtonBackground,
             unSelectedMainMenuTabButtonBackground,
             horizontalLine,
             resumeGameCellBackground,
             resumeGameCellTitleBackground,
             activePlayerIndicator,
             selectedGameIndicator,
             dropdownKnob,
             playerRowBackground,
             lobbyRowBackgroundJoined,
             lobbyRowBackgroundOpen,
             waitingRoomRowBackground,
             addPlayerImage,
             removePlayerImage,
             mainMenuInputViewBackground,
             inputViewBackground,
             paintingStandImage,
             paintingFrameImage,
             gamesPreviewScreenBackground,
             sliderKnob,
             humanAIPlayerBackground,
             gamePreviewCellBottomBorder});
    }
    {
        using namespace Image::MainMenu::LocalGameTab;
        add({scoringCardPreviewBackground, scoringCardPreviewBackgroundMask, scoringCardPreviewFrame,
             scoringCardPreviewTitleBackground, selectScoringCardViewBackground, scoringCardPreviewRandomBackground});
    }
    {
        using namespace Image::MainMenu::OnlineGameTab;
        add({createOnlineGameTitleBackground, joinPrivateGameTitleBackground});
    }
    {
        using namespace Image::MainMenu::ArtImage;
        add({fruitBasket, stork, girlWithCat, trumpet});
    }
    return images;
}

// Follows the game's own data: the cards come from the library and the counts and colours from
// GameConstants, so a card added there is covered without a change here. The enum values are
// written out by hand, so a new badge type, button position or selection state has to be added to
// its loop.
std::vector<BundleImage> LookedUpImages() {
    using namespace Image::Gameplay;
    using namespace Image::MainMenu;

    // Starts with the lookups that don't fit a loop: the score plate for no badge at all, and the
    // two token signs. The sign lookup's result is dereferenced, so it is asked only for Plus and
    // Minus, and None is left out.
    std::vector images{ScoreBackgroundForBadgeType(std::nullopt), *ImageForSign(InspirationTokenSign::Plus),
                       *ImageForSign(InspirationTokenSign::Minus)};
    for (const auto& card : Library::ArtCard::all()) {
        images.push_back(ArtCardForId(card.id));
    }
    for (const auto& card : Library::ScoringCard::all()) {
        // Every scoring card brings four pictures: the card, its preview background and a pair of
        // examples.
        const auto [first, second] = Scoring::ScoringCardExamplesForId(card.id);
        images.insert(images.end(), {Scoring::ScoringCardForId(card.id),
                                     LocalGameTab::ScoringCardPreviewBackgroundForId(card.id), first, second});
    }
    // Painting backgrounds are numbered from 1, and the last number is included: a count of 3
    // would ask for 1, 2 and 3.
    for (int index = 1; index <= GameConstants::numberOfPaintingBackgrounds; ++index) {
        images.push_back(PaintingBackgroundForIndex(index));
    }
    for (const auto color : GameConstants::artCardColorsInOrder) {
        images.push_back(Painting::SwatchIndicatorImageForColor(color));
    }
    using enum PointsBadgeType;
    for (const auto badgeType : {Red, Green, Blue, Purple, Silver}) {
        images.insert(images.end(), {RibbonImageForBadgeType(badgeType), ScoreBackgroundForBadgeType(badgeType)});
        // Silver has a ribbon and a score plate, but the scoring background is asked only for the
        // other four. The loop thus adds 4 * 3 + 2 = 14 pictures.
        if (badgeType != Silver) {
            images.push_back(Scoring::BackgroundForBadgeType(badgeType));
        }
    }
    // Three positions in two states give six pictures, one for each pair.
    for (const auto position : {MiscButtonPosition::Left, MiscButtonPosition::Center, MiscButtonPosition::Right}) {
        for (const auto state : {UISelectionState::Normal, UISelectionState::Selected}) {
            images.push_back(BundleImageForButtonPositionAndSelectionState(position, state));
        }
    }
    return images;
}

// Kept by hand like the named pictures. MainMenu and Game each have a "music", so sounds from
// those two are written with their namespace, while the shared ones need none.
std::vector<KorvelUtilities::Bundle::BundleSound> AllSounds() {
    using namespace Sound;
    return {click,
            whooshInLightAndFast,
            whooshOutLightAndFast,
            whooshInLowAndFast,
            whooshOutLowAndFast,
            whooshInMid,
            whooshOutMid,
            brushInLight,
            menuClackIn,
            menuPopIn,
            menuPopOut,
            notification,
            MainMenu::music,
            Game::music,
            Game::tokenPop,
            Game::tokenStashImpact,
            Game::attachToSlot,
            Game::fuseArtCards,
            Game::createPainting,
            Game::ribbonImpact,
            Game::end,
            Game::undo};
}

// Lists the records of the Font namespace one by one, so a font added there must be added here
// too.
std::vector<KorvelUtilities::Bundle::BundleFont> AllFonts() {
    return {Font::simplyRounded, Font::welcome, Font::designerNotes};
}

// Both records come from the Material namespace in BundleAssets.h, and a new one there has to be
// named here as well.
std::vector<KorvelUtilities::Bundle::BundleMaterial> AllMaterials() {
    return {Material::paintingBgDistortion, Material::mainMenuCoverDistortion};
}

} // namespace BundleAssets
