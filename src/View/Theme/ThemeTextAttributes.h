/*
 * Gives views ready-made text styles, picked by qualified name from one nested namespace per area.
 * Most are compile-time constants, so they hold the same values for the whole run and depend on
 * nothing being set up first. The rest are functions that pass two sizes to SizeForScreen, which
 * asks VarnelSettings on each call and so needs run time. A view that stores such a result keeps
 * the size chosen at that moment until it calls the function again.
 */
#pragma once

#include "Bundle/Fonts.h"
#include "KorvelUtilities/UIKit/Text/TextAttributes.h"
#include "View/Rendering/VarnelSettings.h"

// Turned into a style by MainMenu::MainMenuButtonTextForSize. The choice changes the font along
// with the size: Normal is designerNotes at 30, Medium is simplyRounded at 20.
enum class MainMenuButtonTextSize { Normal, Medium, Small };

/// The text styles of each area of the app: font, size, weight and character spacing. A style whose size depends on the
/// shape of the screen is a function.
namespace ThemeTextAttributes {

using BundleAssets::Font::designerNotes;
using BundleAssets::Font::simplyRounded;
using BundleAssets::Font::welcome;
using KorvelUtilities::UIKit::TextAttributes;

// Weights go third in a style, straight after the size. Both are plain numbers, so a style with
// the two swapped would still compile.
inline constexpr int medium = 500;
inline constexpr int bold = 700;

// The value for screens with extra vertical space comes first, and in this header it is the
// smaller of the two at each call. SizeForScreen(29, 34) gives 29 when hasExtraVerticalSpace() is
// true and 34 when it is false. Reversed arguments would compile and enlarge the text on the wrong
// screens.
inline float SizeForScreen(float withExtraVerticalSpace, float otherwise) {
    return VarnelSettings::hasExtraVerticalSpace() ? withExtraVerticalSpace : otherwise;
}

namespace Hud {
inline constexpr TextAttributes playerNameInfoCard{welcome, 29, bold, 0.62f};
inline constexpr TextAttributes abbreviatedPlayerNameInfoCard{welcome, 30, bold, 0.62f};
inline constexpr TextAttributes scoreText{welcome, 48, bold, 0.52f};
inline constexpr TextAttributes inspirationTokenText{welcome, 40, bold, 0.52f};
inline constexpr TextAttributes actionButtonTitle{welcome, 29, bold, 0.62f};
inline constexpr TextAttributes actionButtonHelperTitle{welcome, 16, bold, 0.62f};
// The two time styles differ in size alone, 19 against 15, so text can switch between them without
// a change of font or weight.
inline constexpr TextAttributes timeLeftBigText{simplyRounded, 19, bold, 0.62f};
inline constexpr TextAttributes timeLeftSmallText{simplyRounded, 15, bold, 0.62f};
} // namespace Hud

namespace Popup {
// Zero adds no character spacing, where the other two popup styles add 0.62f.
inline constexpr TextAttributes yourTurnNotification{simplyRounded, 36, bold, 0};
inline constexpr TextAttributes title{welcome, 44, bold, 0.62f};
inline constexpr TextAttributes description{simplyRounded, 22, bold, 0.62f};
} // namespace Popup

namespace MainMenu {
inline constexpr TextAttributes localGameTabButtonTittle{welcome, 30, bold, 0.62f};
inline constexpr TextAttributes playerRowNumber{simplyRounded, 22, bold, 0.62f};
inline constexpr TextAttributes playerNumber{simplyRounded, 24, bold, 0.62f};
inline constexpr TextAttributes playerName{simplyRounded, 24, bold, 0.62f};
inline constexpr TextAttributes aiText{simplyRounded, 22, bold, 0.62f};
inline constexpr TextAttributes tabTitle{welcome, 62, bold, 0.62f};
inline constexpr TextAttributes mainMenuTabButtonTitle{designerNotes, 30, bold, 0.62f};
inline constexpr TextAttributes selectedDropdownValueText{simplyRounded, 20, bold, 0.62f};
inline constexpr TextAttributes onlineTabSectionTitleText{simplyRounded, 18, bold, 0.2f};
inline constexpr TextAttributes onlineGameExplanationText{simplyRounded, 18, bold, 0.2f};
inline constexpr TextAttributes onlineGamePrivateText{simplyRounded, 22, bold, 0.2f};
inline constexpr TextAttributes explanationText{simplyRounded, 26, bold, 0.2f};
inline constexpr TextAttributes enterKeyText{simplyRounded, 26, bold, 0.2f};
inline constexpr TextAttributes miscButtonText{simplyRounded, 20, bold, 0.62f};
inline constexpr TextAttributes mainMenuInputTitle{simplyRounded, 20, bold, 0.2f};
inline constexpr TextAttributes dragCardsText{simplyRounded, 18, bold, 0.62f};
inline constexpr TextAttributes playtestText{simplyRounded, 18, bold, 0.62f};
// This and mediumButtonText are what MainMenuButtonTextForSize returns, so an edit here reaches
// the buttons that choose their text by size. Both have to stay constexpr and above that function
// for it to compile.
inline constexpr TextAttributes defaultButtonText{designerNotes, 30, bold, 0.62f};
inline constexpr TextAttributes mediumButtonText{simplyRounded, 20, bold, 0.62f};

// From here the sizes depend on the screen, so these are functions and can't initialise a
// constexpr value.
inline TextAttributes optionsText() {
    return {simplyRounded, SizeForScreen(20, 22), bold, 0.62f};
}

// The host, players and time styles of a lobby row hold equal values, 22 or 24. They are separate
// functions, so a new size for the row has to be made in all three.
inline TextAttributes lobbyRowHostText() {
    return {simplyRounded, SizeForScreen(22, 24), bold, 0.2f};
}

inline TextAttributes lobbyRowPlayersText() {
    return {simplyRounded, SizeForScreen(22, 24), bold, 0.2f};
}

inline TextAttributes lobbyRowTimeText() {
    return {simplyRounded, SizeForScreen(22, 24), bold, 0.2f};
}

inline TextAttributes waitingRoomRowPlayerText() {
    return {simplyRounded, SizeForScreen(25, 28), bold, 0.2f};
}

inline TextAttributes waitingRoomInfoText() {
    return {simplyRounded, SizeForScreen(20, 22), bold, 0.2f};
}

// A drop of five units, from 34 to 29, on screens with extra vertical space; the row texts above
// drop by two or three.
inline TextAttributes playerCountText() {
    return {simplyRounded, SizeForScreen(29, 34), bold, 0.62f};
}

// Shares its values with joinOnDiscordText. Theirs is the largest step between screens in this
// header, six units from 22 down to 16.
inline TextAttributes korvelText() {
    return {designerNotes, SizeForScreen(16, 22), bold, 0.62f};
}

inline TextAttributes joinOnDiscordText() {
    return {designerNotes, SizeForScreen(16, 22), bold, 0.62f};
}

inline TextAttributes humanAIPlayerText() {
    return {simplyRounded, SizeForScreen(18, 20), bold, 0.62f};
}

inline TextAttributes scoringCardsPickerTitle() {
    return {welcome, SizeForScreen(31, 34), bold, 0.62f};
}

// Can be constexpr because it only picks between two constants and never asks for the shape of the
// screen. Medium gives mediumButtonText at 20, Normal gives defaultButtonText at 30.
constexpr TextAttributes MainMenuButtonTextForSize(MainMenuButtonTextSize textSize) {
    return textSize == MainMenuButtonTextSize::Medium ? mediumButtonText : defaultButtonText;
}
} // namespace MainMenu

namespace MainMenu::ResumeGameTab {
// The tabs have namespaces inside MainMenu, so code in them can also use the MainMenu styles
// unqualified. A style given the same name here would hide the outer one.
inline constexpr TextAttributes gameTypeTitle{welcome, 28, bold, 0.62f};
inline constexpr TextAttributes gameProgressPercentage{welcome, 26, bold, 0.62f};
inline constexpr TextAttributes gameProgressText{welcome, 20, bold, 0.62f};
inline constexpr TextAttributes gameEndedText{designerNotes, 17, bold, 0.62f};
} // namespace MainMenu::ResumeGameTab

namespace MainMenu::LocalGameTab {
inline constexpr TextAttributes scoringCardPreviewName{welcome, 22, bold, 0.62f};
} // namespace MainMenu::LocalGameTab

namespace MainMenu::OnlineGameTab {
// Creating and joining have equal title styles, 38 at a spacing of 0.2f, kept as two constants
// that can be changed apart.
inline constexpr TextAttributes createOnlineGameTitleText{welcome, 38, bold, 0.2f};
inline constexpr TextAttributes joinPrivateGameTitleText{welcome, 38, bold, 0.2f};

// SizeForScreen is found unqualified because this namespace lies inside ThemeTextAttributes.
// toLobbyTitleText below repeats the same sizes, 26 or 28.
inline TextAttributes lobbyTitleText() {
    return {designerNotes, SizeForScreen(26, 28), bold, 0.2f};
}

inline TextAttributes toLobbyTitleText() {
    return {designerNotes, SizeForScreen(26, 28), bold, 0.2f};
}
} // namespace MainMenu::OnlineGameTab

namespace Gameplay {
// The smallest size in this header. It and the two titles after it use the medium weight, as does
// the tooltip text; the other styles are bold.
inline constexpr TextAttributes artCardTitle{simplyRounded, 12, medium, 0.52f};
inline constexpr TextAttributes paintingTitle{simplyRounded, 14, medium, 0.52f};
inline constexpr TextAttributes scoreOverviewTitle{welcome, 50, medium, 0.52f};
inline constexpr TextAttributes ribbonScoreText{welcome, 28, bold, 0.52f};
// The total, equals and plus styles have equal values, so numbers and signs set with them match in
// one sum. Changing one alone would make the signs differ from the number.
inline constexpr TextAttributes totalText{welcome, 55, bold, 0.52f};
inline constexpr TextAttributes equalsText{welcome, 55, bold, 0.52f};
inline constexpr TextAttributes plusText{welcome, 55, bold, 0.52f};
inline constexpr TextAttributes winnerText{welcome, 70, bold, 0.52f};
inline constexpr TextAttributes moveStatusText{simplyRounded, 16, bold, 0.62f};
inline constexpr TextAttributes itemsRemainingText{simplyRounded, 26, bold, 0.52f};
inline constexpr TextAttributes paintingCreatorActionExplanationText{simplyRounded, 22, bold, 0.62f};
inline constexpr TextAttributes expandedMarketCardExplanationText{simplyRounded, 22, bold, 0.62f};
inline constexpr TextAttributes autoEndTurnText{simplyRounded, 20, bold, 0.62f};
inline constexpr TextAttributes paintingCreatorFinishPaintingExplanationText{simplyRounded, 16, bold, 0.62f};
} // namespace Gameplay

namespace Gameplay::Scoring {
inline constexpr TextAttributes scoringCardClarificationTitle{welcome, 25, bold, 0.52f};
// The one fractional size here, which shows that sizes aren't limited to whole numbers. Its
// spacing is zero, while the other scoring styles use 0.52f.
inline constexpr TextAttributes scoringCardTitle{welcome, 24.5f, bold, 0};
inline constexpr TextAttributes scoringCardDescription{simplyRounded, 16, bold, 0.52f};
inline constexpr TextAttributes scoringCardCondition{simplyRounded, 26, bold, 0.52f};
inline constexpr TextAttributes scoringCardExample{simplyRounded, 16, bold, 0.52f};
inline constexpr TextAttributes scoringCardPointsPerBadge{simplyRounded, 16, bold, 0.52f};
// Two units larger than Gameplay::ribbonScoreText, which is 28, with the same font, weight and
// spacing.
inline constexpr TextAttributes silverRibbonScoreText{welcome, 30, bold, 0.52f};
} // namespace Gameplay::Scoring

namespace Profile {
// Each profile style uses a spacing of 1.2f, nearly twice the 0.62f common elsewhere. Text
// therefore runs wider here than at the same size in the main menu, which matters when a style is
// borrowed across areas.
inline constexpr TextAttributes highscoreText{welcome, 32, bold, 1.2f};
inline constexpr TextAttributes gamesPlayedText{welcome, 16, bold, 1.2f};
inline constexpr TextAttributes gamesWonText{welcome, 21, bold, 1.2f};
inline constexpr TextAttributes achievementsUnlockedText{welcome, 21, bold, 1.2f};
inline constexpr TextAttributes statsText{welcome, 45, bold, 1.2f};
inline constexpr TextAttributes accountInfoText{simplyRounded, 18, bold, 1.2f};
inline constexpr TextAttributes bigInputText{simplyRounded, 42, bold, 1.2f};
inline constexpr TextAttributes accountSectionTitleText{simplyRounded, 24, bold, 1.2f};
inline constexpr TextAttributes placeholderText{simplyRounded, 24, bold, 1.2f};
inline constexpr TextAttributes noInternetConnectionText{simplyRounded, 34, bold, 1.2f};
inline constexpr TextAttributes inputText{simplyRounded, 20, bold, 1.2f};
inline constexpr TextAttributes labelText{simplyRounded, 20, bold, 1.2f};
inline constexpr TextAttributes gamesPreviewTitleText{welcome, 48, bold, 1.2f};
inline constexpr TextAttributes gamePreviewIndexText{welcome, 70, bold, 1.2f};
inline constexpr TextAttributes gamePreviewGameTypeText{welcome, 24, bold, 1.2f};
inline constexpr TextAttributes gamePreviewGameEndDateText{designerNotes, 16, bold, 1.2f};
inline constexpr TextAttributes gamePreviewTimerSettingText{designerNotes, 16, bold, 1.2f};
inline constexpr TextAttributes achievementDescriptionText{simplyRounded, 18, bold, 1.2f};

// The profile's one style that follows the screen: 24 with extra vertical space, 26 without.
// inputText stays at 20 on both.
inline TextAttributes defaultInputText() {
    return {simplyRounded, SizeForScreen(24, 26), bold, 1.2f};
}
} // namespace Profile

namespace Tooltip {
// Medium weight with the wide profile spacing of 1.2f, at a size of 15.
inline constexpr TextAttributes text{simplyRounded, 15, medium, 1.2f};
} // namespace Tooltip

namespace Notification {
inline constexpr TextAttributes descriptionText{simplyRounded, 25, bold, 0.2f};
} // namespace Notification

} // namespace ThemeTextAttributes
