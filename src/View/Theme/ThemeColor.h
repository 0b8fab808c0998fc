/*
 * Defines the colours as compile-time constants in two layers. The first is a palette of named
 * colours, together with a function that picks one for a seat. The second gives each area of the
 * app its own names, which mostly point at the palette and otherwise hold a code of their own.
 * Changing a palette entry therefore recolours whatever names it, while changing an area's
 * constant stays within that constant and those defined from it.
 */
#pragma once

#include "KorvelUtilities/EngineCore/ColorUtilities.h"

/// The palette, and the colours of each area of the app.
namespace ThemeColor {

using Platform::Color;

// Runs only at compile time, so the code has to be a constant, and one that cannot be turned into
// a colour there stops the build.
consteval Color Hex(std::string_view code) {
    return KorvelUtilities::EngineCore::ColorUtilities::Create(code);
}

inline constexpr Color white = Color::white;
inline constexpr Color black = Color::black;
inline constexpr Color chocolate = Hex("#604342");
inline constexpr Color lightCream = Hex("#FCFAF0");
inline constexpr Color darkGreen = Hex("#005730");
inline constexpr Color darkBlue = Hex("#3E435B");
inline constexpr Color blue = Hex("#576B87");
inline constexpr Color green = Hex("#9EDA4D");
// MainMenu::background spells out this same code, so it does not follow a change made here.
inline constexpr Color lightGreen = Hex("#8EC740");
inline constexpr Color lightBlue = Hex("#32566E");
inline constexpr Color red = Hex("#F42830");
inline constexpr Color darkRed = Hex("#9E2622");
inline constexpr Color brownOrange = Hex("#CA894D");
inline constexpr Color lightGray = Hex("#C9C9C9");
inline constexpr Color gray = Hex("#808080");
inline constexpr Color orange = Hex("#FFAA46");
// Many texts of the menu, the profile and the tooltip take this colour, so a change here reaches
// far.
inline constexpr Color burgundy = Hex("#58173F");
inline constexpr Color pink = Hex("#C22960");
// The player colours are kept apart from the general green, orange, red and pink, which have other
// values.
inline constexpr Color playerGreen = Hex("#00AA4F");
inline constexpr Color playerYellow = Hex("#FFCB04");
inline constexpr Color playerPurple = Hex("#8F499C");
inline constexpr Color playerOrange = Hex("#F7941D");
inline constexpr Color playerRed = Hex("#ED1C24");
inline constexpr Color playerPink = Hex("#EC008C");

/// The colour of a seat, counted from 1.
constexpr Color PlayerColor(int positionInTableOrder) {
    // The order here is the order of the seats.
    constexpr Color seats[] = {playerGreen, playerYellow, playerPurple, playerOrange, playerRed, playerPink};
    // Seat 2 gives seats[1], which is yellow. Numbers outside 1 to 6, such as 0 or 7, fall back to
    // the green of seat 1. A further colour needs the 6 raised too, or it is never returned.
    return positionInTableOrder >= 1 && positionInTableOrder <= 6 ? seats[positionInTableOrder - 1] : playerGreen;
}

namespace Popup {
inline constexpr Color titleText = white;
inline constexpr Color contentBackground = darkGreen;
inline constexpr Color descriptionText = white;
inline constexpr Color confirmActionDescriptionText = burgundy;
inline constexpr Color yourTurnNotificationText = white;
inline constexpr Color mainMenuBackgroundOverlay = Hex("#ECD3E2").WithAlpha(0.6f);
// The expanded inventory and market cards take their backgrounds from this constant and change
// with it.
inline constexpr Color inGameBackgroundOverlay = blue.WithAlpha(0.6f);
// The same blue as in the game, but denser: 0.8 lets a fifth of the screen behind show through,
// 0.6 two fifths.
inline constexpr Color scoringScreenBackgroundOverlay = blue.WithAlpha(0.8f);
} // namespace Popup

namespace Hud {
inline constexpr Color scoreText = white;
inline constexpr Color tableOrderText = lightCream;
inline constexpr Color playerNameText = white;
// Despite its name this is the light cream; playerNameText is the pure white.
inline constexpr Color playerNameTextWhite = lightCream;
inline constexpr Color verticalTimeLineImage = lightGreen;
// Fully opaque, unlike the menu's shadows, which carry an alpha of 0.3 themselves.
inline constexpr Color shadowColor = black;
inline constexpr Color winnerPreviewPlayerNameText = lightBlue;
// Equal to lightBlue today, but written out, so the two can drift apart.
inline constexpr Color winnerInfoBackground = Hex("#32566E");
inline constexpr Color abandonNameBack = gray;
} // namespace Hud

namespace ExpandedInventoryCard {
// Reads the Popup block, which must stay above this one.
inline constexpr Color background = Popup::inGameBackgroundOverlay;
} // namespace ExpandedInventoryCard

namespace ExpandedMarketCard {
inline constexpr Color background = Popup::inGameBackgroundOverlay;
} // namespace ExpandedMarketCard

namespace MainMenu {
inline constexpr Color gameTypeTitleColor = white;
inline constexpr Color tabBackgroundColor = white.WithAlpha(0.45f);
inline constexpr Color tabTitleColor = white;
inline constexpr Color playtestText = white;
inline constexpr Color korvelText = white;
inline constexpr Color joinOnDiscordText = white;
inline constexpr Color playerNumberColor = burgundy;
inline constexpr Color playerNameColor = burgundy;
// Solo play has dark blue where the other names have burgundy, as does its edit icon in the
// Profile block.
inline constexpr Color soloPlayerNameColor = darkBlue;
inline constexpr Color aiTextColor = burgundy;
inline constexpr Color tabShadowColor = black.WithAlpha(0.3f);
// Has the value of tabShadowColor but is not tied to it; to keep the shadows alike, change both.
inline constexpr Color viewShadowColor = black.WithAlpha(0.3f);
// Selected tabs are burgundy and the others white. The misc buttons below do the reverse, so the
// two pairs cannot stand in for each other.
inline constexpr Color selectedTabButtonTitleColor = burgundy;
inline constexpr Color unSelectedTabButtonTitleColor = white;
inline constexpr Color backgroundForSelectedInDropdownPicker = darkBlue;
inline constexpr Color selectedValueBackground = pink;
inline constexpr Color selectedDropdownValueText = white;
inline constexpr Color sliderProgressFill = pink;
inline constexpr Color optionsText = burgundy;
inline constexpr Color lobbyTitleText = black;
inline constexpr Color onlineGameExplanationText = burgundy;
inline constexpr Color waitingRoomInfoText = black;
inline constexpr Color timeLeftForActivePlayerText = white;
inline constexpr Color enterKeyText = white;
inline constexpr Color timeLeftInGame = lightBlue;
inline constexpr Color mainPlayerIconColor = black;
// The same black as the main icon, set back by its alpha alone.
inline constexpr Color secondaryPlayerIconColor = black.WithAlpha(0.7f);
inline constexpr Color playerCountTextColor = black;
inline constexpr Color humanAIPickerText = white;
inline constexpr Color scoringCardsPickerTitle = black;
inline constexpr Color aiVerticalLine = burgundy;
inline constexpr Color mainMenuCheckmarkColor = pink;
inline constexpr Color lobbyIconsColor = burgundy;
// Joined and open places differ by this background, so this colour and the next must stay easy to
// tell apart.
inline constexpr Color lobbyRowJoinedNameBackground = orange;
inline constexpr Color lobbyRowOpenNameBackground = lightBlue;
inline constexpr Color lobbyRowHostText = burgundy;
inline constexpr Color lobbyRowPlayersText = burgundy;
inline constexpr Color lobbyRowTimeText = burgundy;
inline constexpr Color crownColor = burgundy;
inline constexpr Color waitingRoomRowPlayerText = burgundy;
inline constexpr Color waitingRoomRowPlayerNumberText = burgundy;
inline constexpr Color resumeGameTitleImage = burgundy;
// Pairs with resumeGameTitleImage, which is burgundy while not selected.
inline constexpr Color resumeGameTitleImageSelected = pink;
inline constexpr Color gameEndedTextColor = burgundy;
inline constexpr Color gameProgress = burgundy;
inline constexpr Color resumeGamePlayerName = burgundy;
inline constexpr Color playerNameColorForThisPlayer = pink;
inline constexpr Color resumeGamePlayerOnTurnBackground = orange;
inline constexpr Color selectedMiscButtonText = white;
inline constexpr Color unselectedMiscButtonText = burgundy;
inline constexpr Color optionsVerticalLine = burgundy;
inline constexpr Color mainMenuInputTitle = burgundy;
inline constexpr Color mainMenuInputTextColor = white;
inline constexpr Color mainMenuLabelText = white;
inline constexpr Color profileBackground = darkGreen;
inline constexpr Color popupTitleBackground = burgundy;
inline constexpr Color gamePlaceholderBackground = white;
// From here to the end of the block the colours are written as codes, so changes to the palette do
// not touch them.
inline constexpr Color background = Hex("#8EC740");
inline constexpr Color aiCheckbox = Hex("#E9F2DC");
inline constexpr Color gamePreviewCellBottomBorderColor = Hex("#5F8793");
inline constexpr Color dropdownPickerBackground = Hex("#5F3B51");
inline constexpr Color sliderProgressBackground = Hex("#FEF2FE");
inline constexpr Color runOutOfTimeColor = Hex("#B7B7B7");
inline constexpr Color inGameCheckmarkColor = Hex("#4D5B7D");
// About a third opaque, so the background of the root menu shows through.
inline constexpr Color socialIconsBackgroundOnRoot = Hex("#C4C4C4").WithAlpha(0.35f);
} // namespace MainMenu

namespace MainMenu::PlayTab {
// White here, burgundy in the Profile block: the same name means a different colour in each area,
// so qualify it with care.
inline constexpr Color editIcon = white;
inline constexpr Color labelText = white;
inline constexpr Color inputText = white;
} // namespace MainMenu::PlayTab

namespace MainMenu::LocalGameTab {
inline constexpr Color scoringCardPreviewName = white;
} // namespace MainMenu::LocalGameTab

namespace MainMenu::OnlineGameTab {
inline constexpr Color createOnlineGameTitleBackground = burgundy;
inline constexpr Color createOnlineGameIcons = burgundy;
} // namespace MainMenu::OnlineGameTab

namespace Gameplay {
inline constexpr Color inspirationTokenScoreText = black;
// Blocks nested in Gameplay, such as ArtCard, define a background of their own, which hides this
// one inside them.
inline constexpr Color background = white.WithAlpha(0.6f);
inline constexpr Color personalInfoBackgroundPrimer = white;
inline constexpr Color winnerText = white;
inline constexpr Color moveStatusText = brownOrange;
inline constexpr Color itemsRemainingText = white;
inline constexpr Color cardShadowColor = black;
// Has the same value as the background of PreviewOpponent, though neither refers to the other.
inline constexpr Color paintingCreatorScreenBackground = black.WithAlpha(0.9f);
inline constexpr Color paintingCreatorActionExplanationText = white;
inline constexpr Color scoreOverviewTitle = white;
inline constexpr Color ribbonScoreText = white;
inline constexpr Color totalText = white;
inline constexpr Color autoEndTurnText = white;
inline constexpr Color backgroundTexture = Hex("#98C65A");
inline constexpr Color marketBackgroundPrimer = Hex("#F9E0A4");
// Shares its code with backgroundTexture, not with inventoryBackground.
inline constexpr Color inventoryBackgroundPrimer = Hex("#98C65A");
inline constexpr Color cardBackgroundPrimer = Hex("#C3C3C3");
inline constexpr Color actionButtonBackgroundPrimer = Hex("#5D987D");
// Shares its code with marketBackgroundPrimer. The inventory's primer is the green above, so the
// two inventory names are not interchangeable.
inline constexpr Color inventoryBackground = Hex("#F9E0A4");
// ArtCard has its own, much lighter textureColor, which wins inside that block.
inline constexpr Color textureColor = Hex("#90693C");
inline constexpr Color leftPlayerInfoViewColor = Hex("#949ED0");
inline constexpr Color rightPlayerInfoViewColor = Hex("#8E74A3");
inline constexpr Color expandedMarketCardExplanationText = Hex("#FFD83D");
// Repeats the yellow of the expanded market card's explanation; a change to one has to be made in
// both to keep them matching.
inline constexpr Color paintingCreatorFinishPaintingExplanationText = Hex("#FFD83D");
} // namespace Gameplay

namespace Gameplay::ArtCard {
inline constexpr Color title = white;
inline constexpr Color titleBackgroundColor = black;
inline constexpr Color overlay = black.WithAlpha(0.6f);
// Light and mostly transparent at 0.31, whereas the frame below is opaque.
inline constexpr Color background = Hex("#C1E6FF").WithAlpha(0.31f);
inline constexpr Color blur = white.WithAlpha(0.82f);
inline constexpr Color frame = Hex("#C5E3F6");
inline constexpr Color backgroundPrimerColor = Hex("#F1F1F1");
inline constexpr Color textureColor = Hex("#E2E2E2");
} // namespace Gameplay::ArtCard

namespace Gameplay::ScoringCard {
// Weaker than the overlay of an art card, at 0.33 against 0.6.
inline constexpr Color overlay = black.WithAlpha(0.33f);
inline constexpr Color clarificationTitle = black;
inline constexpr Color descriptionBlack = black;
inline constexpr Color descriptionWhite = white;
inline constexpr Color example = black;
inline constexpr Color conditionText = black;
inline constexpr Color silverRibbonScoreText = black;
inline constexpr Color title = burgundy;
// A near-white halo sets off the burgundy title.
inline constexpr Color titleHalo = Hex("#FFFAF0");
/// For a name on a dark band.
inline constexpr Color lightTitle = Hex("#FFF3D2");
// The reverse of the pair above: the title is light, so its halo has to be dark to keep the
// letters legible.
inline constexpr Color lightTitleHalo = Hex("#2C2C58");
} // namespace Gameplay::ScoringCard

namespace Gameplay::Painting {
// At 0.14 this is the faintest of the shadows here.
inline constexpr Color shadow = black.WithAlpha(0.14f);
} // namespace Gameplay::Painting

namespace Gameplay::PreviewOpponent {
inline constexpr Color background = black.WithAlpha(0.9f);
} // namespace Gameplay::PreviewOpponent

namespace Gameplay::Market {
inline constexpr Color marketCardTitle = black;
} // namespace Gameplay::Market

namespace Intro {
inline constexpr Color designerNamesColor = darkGreen;
} // namespace Intro

namespace Profile {
inline constexpr Color gamesPreviewTitle = white;
inline constexpr Color statTitleTextColor = black;
inline constexpr Color statColor = burgundy;
inline constexpr Color accountInfoTextColor = burgundy;
// Takes the general red, not playerRed, so the seat colours can change without affecting error
// messages.
inline constexpr Color errorMessageText = red;
inline constexpr Color noInternetConnectionText = burgundy;
inline constexpr Color editIcon = burgundy;
// Matches the solo player's name in the menu through darkBlue, so both follow that palette entry.
inline constexpr Color soloModeEditIcon = darkBlue;
inline constexpr Color usernameBackground = pink;
inline constexpr Color gamePreviewText = white;
inline constexpr Color achievementDescriptionText = white;
} // namespace Profile

namespace Tooltip {
inline constexpr Color text = burgundy;
} // namespace Tooltip

namespace Notification {
// Separate from Popup::yourTurnNotificationText, which is also white but has to be changed on its
// own.
inline constexpr Color descriptionTextColor = white;
} // namespace Notification

} // namespace ThemeColor
