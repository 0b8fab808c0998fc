/*
 * Names the pictures of the main menu: its panels, buttons, rows and logos, then the parts that
 * belong to the local tab, the online tab and the decorations. Most entries are compile-time
 * records of one file, and several are references to shared plain plates from the backgrounds.
 * Three functions cover the pictures that depend on a button's state, an achievement or a scoring
 * card. Where two constants name the same file they are still separate records, unlike the
 * references, which stand for one object.
 */
#pragma once

#include "Bundle/ControlStyles.h"
#include "Bundle/Images/Backgrounds.h"
#include "Bundle/Images/Picture.h"
#include "GameModel/Domain/CardId.h"
#include "KorvelUtilities/UIKit/UIControls/UISelectionState.h"

#include <string_view>

namespace BundleAssets::Image::MainMenu {

inline constexpr auto appStoreIcon = Picture(Folder::mainMenu + "Store_tablet");
inline constexpr auto playStoreIcon = Picture(Folder::mainMenu + "Store_phone");
inline constexpr auto mainMenuBg = Picture(Folder::backgrounds + "MainMenuBg");
inline constexpr auto mainMenuButtonsBackground = Picture(Folder::mainMenu + "ButtonsBackground");
inline constexpr auto mainMenuTabBackground = Picture(Folder::mainMenu + "TabBackground");
// The plate with the radius of 15 is shared by this, addRemovePlayerShadow, profileBackground and
// actionButtonPrimer. Changing the record in the backgrounds changes all four.
inline constexpr const BundleImage& socialIconsBackground = Background::white_cornerRadius_15;
inline constexpr auto socialInfoBg = Picture(Folder::mainMenu + "SocialInfoBackground");

inline constexpr auto varnelLogo = Picture(Folder::mainMenu + "Varnel_logo");
inline constexpr auto pelmoLogo = Picture(Folder::mainMenu + "PELMO_logo");
inline constexpr auto zefkoLogo = Picture(Folder::mainMenu + "Zefko_logo");
inline constexpr auto olbrathGamesLogo = Picture(Folder::mainMenu + "OlbrathGames_logo");
inline constexpr auto korvelLogo = Picture(Folder::mainMenu + "KV_logo");
inline constexpr auto korvelLogo2 = Picture(Folder::mainMenu + "KV_logo_2");

// The selected and the unselected tab button use unrelated file names, so both states are
// constants and the caller chooses between them.
inline constexpr auto selectedMainMenuTabButtonBackground = Picture(Folder::controls + "SelectedTab_bg");
inline constexpr auto unSelectedMainMenuTabButtonBackground = Picture(Folder::controls + "Burgundy_bg_big");
inline constexpr const BundleImage& addRemovePlayerShadow = Background::white_cornerRadius_15;
inline constexpr auto horizontalLine = Picture(Folder::mainMenu + "HorizontalLine");
inline constexpr auto resumeGameCellBackground = Picture(Folder::mainMenu + "ResumeGameBackground");
// The online tab's two title backgrounds use this same file, so a new "WhiteTitleBackground"
// picture alters all three titles.
inline constexpr auto resumeGameCellTitleBackground = Picture(Folder::backgrounds + "WhiteTitleBackground");
inline constexpr auto activePlayerIndicator = Picture(Folder::mainMenu + "ActivePlayerIndicator");
inline constexpr auto selectedGameIndicator = Picture(Folder::mainMenu + "SelectedGameIndicator");
inline constexpr auto dropdownKnob = Picture(Folder::controls + "DropdownKnob");
// Player rows, open lobby rows and waiting room rows share the white file; only a joined lobby row
// has the pink one. The separate names let a single kind of row change later without touching the
// callers.
inline constexpr auto playerRowBackground = Picture(Folder::backgrounds + "MainMenuRowBackground_white");
inline constexpr auto lobbyRowBackgroundJoined = Picture(Folder::backgrounds + "MainMenuRowBackground_pink");
inline constexpr auto lobbyRowBackgroundOpen = Picture(Folder::backgrounds + "MainMenuRowBackground_white");
inline constexpr auto waitingRoomRowBackground = Picture(Folder::backgrounds + "MainMenuRowBackground_white");
// Lies in the controls folder with its counterpart for removal, while the shadow for both is the
// shared plate addRemovePlayerShadow.
inline constexpr auto addPlayerImage = Picture(Folder::controls + "AddPlayer");
inline constexpr auto removePlayerImage = Picture(Folder::controls + "RemovePlayer");
inline constexpr auto mainMenuInputViewBackground = Picture(Folder::mainMenu + "InputRowBackground");
// A different file from the row background above: that one ends in "InputRowBackground", this one
// in "InputFieldBackground".
inline constexpr auto inputViewBackground = Picture(Folder::mainMenu + "InputFieldBackground");
inline constexpr auto paintingStandImage = Picture(Folder::mainMenu + "Easel");
inline constexpr auto paintingFrameImage = Picture(Folder::mainMenu + "StatisticsEasel");
inline constexpr auto gamesPreviewScreenBackground = Picture(Folder::backgrounds + "GamesPreviewBackground");
inline constexpr auto sliderKnob = Picture(Folder::controls + "SliderKnob");
inline constexpr auto humanAIPlayerBackground = Picture(Folder::controls + "SeatType_bg");
inline constexpr auto gamePreviewCellBottomBorder = Picture(Folder::mainMenu + "GamePreviewBorder");

// Both pickers refer to one plate with a radius of 2, so they can't differ until one of them gets
// a record of its own.
inline constexpr const BundleImage& resolutionPickerBackground = Background::white_cornerRadius_2;
inline constexpr const BundleImage& dropdownPickerBackground = Background::white_cornerRadius_2;
inline constexpr const BundleImage& profileBackground = Background::white_cornerRadius_15;
inline constexpr const BundleImage& actionButtonPrimer = Background::white_cornerRadius_15;
// The only reference here to the plate with a green border; the profile's outer background uses
// the plain plate with the larger radius.
inline constexpr const BundleImage& profileContentBackground = Background::white_cornerRadius_12_light_green_border;

// The state chooses the first part of the file name and the position its ending, so each pair of
// the two needs a file. A position outside the enum throws CaseShouldNotOccurException.
BundleImage BundleImageForButtonPositionAndSelectionState(MiscButtonPosition position,
                                                          KorvelUtilities::UIKit::UISelectionState state);

/// Throws std::invalid_argument for an id that is not of the achievements' form, "ACH_" and capitals.
BundleImage AchievementImage(std::string_view achievementId, bool isUnlocked);

} // namespace BundleAssets::Image::MainMenu

namespace BundleAssets::Image::MainMenu::LocalGameTab {

// A fixed picture from the art snippets folder, the same folder in which
// ScoringCardPreviewBackgroundForId looks for the picture of a given card.
inline constexpr auto scoringCardPreviewBackground = Picture(Folder::artSnippets + "Composition");
// The mask, frame and title come from the menu folder and do not vary with the card; only the
// snippet behind them does.
inline constexpr auto scoringCardPreviewBackgroundMask = Picture(Folder::mainMenu + "ScoringPreviewMask");
inline constexpr auto scoringCardPreviewFrame = Picture(Folder::mainMenu + "ScoringPreviewFrame");
inline constexpr auto scoringCardPreviewTitleBackground = Picture(Folder::mainMenu + "ScoringPreviewTitle");
inline constexpr auto selectScoringCardViewBackground = Picture(Folder::backgrounds + "MainMenuLightBackground");
// Stands in for a card's snippet when the card is random, as there is then no id to look up.
inline constexpr auto scoringCardPreviewRandomBackground = Picture(Folder::artSnippets + "Random");

// The file name is the plain CardFileName, without the "Background" ending that
// Gameplay::Scoring::ScoringCardForId adds, and the folder differs too.
BundleImage ScoringCardPreviewBackgroundForId(const ScoringCardId& scoringCardId);

} // namespace BundleAssets::Image::MainMenu::LocalGameTab

namespace BundleAssets::Image::MainMenu::OnlineGameTab {

// Both titles have the same file but two records, so either can be given another picture on its
// own.
inline constexpr auto createOnlineGameTitleBackground = Picture(Folder::backgrounds + "WhiteTitleBackground");
inline constexpr auto joinPrivateGameTitleBackground = Picture(Folder::backgrounds + "WhiteTitleBackground");

} // namespace BundleAssets::Image::MainMenu::OnlineGameTab

/// Decorations that lean on the menu's panels.
namespace BundleAssets::Image::MainMenu::ArtImage {

// The decorations have a folder inside the menu's own, so this path is
// "Images/2x/MainMenu/Art/FruitBasket".
inline constexpr auto fruitBasket = Picture(Folder::mainMenuArt + "FruitBasket");
inline constexpr auto stork = Picture(Folder::mainMenuArt + "Stork");
inline constexpr auto girlWithCat = Picture(Folder::mainMenuArt + "GirlWithCat");
inline constexpr auto trumpet = Picture(Folder::mainMenuArt + "Trumpet");

} // namespace BundleAssets::Image::MainMenu::ArtImage
