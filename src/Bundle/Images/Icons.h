/*
 * Lists the icons as compile-time records, all from the icons folder, and declares three lookups
 * that choose among them by enum value. Code that knows its icon uses the constant directly; code
 * that holds an element, a painting position or an input type goes through a lookup, which returns
 * a copy of the matching record.
 */
#pragma once

#include "Bundle/ControlStyles.h"
#include "Bundle/Images/Picture.h"

// Declaring the enums is enough to pass them by value, since a scoped enum has int as its
// underlying type by default. Code that names an enumerator must include the header that defines
// it, as the source file does.
enum class ArtCardIconElement;
enum class PaintingOrder;

namespace BundleAssets::Image::Icons {

inline constexpr auto playerIcon = Picture(Folder::icons + "Player");
inline constexpr auto timeIcon = Picture(Folder::icons + "Time");
inline constexpr auto keyIcon = Picture(Folder::icons + "Key");
inline constexpr auto crownIcon = Picture(Folder::icons + "Crown");
inline constexpr auto editIcon = Picture(Folder::icons + "Edit");
inline constexpr auto undoIcon = Picture(Folder::icons + "Undo");
inline constexpr auto menuIcon = Picture(Folder::icons + "Menu");
inline constexpr auto plusIcon = Picture(Folder::icons + "Plus");
inline constexpr auto equalsIcon = Picture(Folder::icons + "Equals");
inline constexpr auto refreshIcon = Picture(Folder::icons + "Refresh");
// Uses the same file as arrowIcon_3 below, but as a record of its own, so one of them can change
// without the other.
inline constexpr auto backIcon = Picture(Folder::icons + "Arrow_icon_3");
// The menu and the game have separate check marks; the game's are inGameCheckmarkIcon and
// inGameCheckmarkBoxIcon below.
inline constexpr auto mainMenuCheckmarkIcon = Picture(Folder::icons + "Checkmark_menu");
inline constexpr auto winnerIcon = Picture(Folder::icons + "Winner");
inline constexpr auto arrowIcon = Picture(Folder::icons + "Arrow_icon");
inline constexpr auto arrowIcon_2 = Picture(Folder::icons + "Arrow_icon_2");
inline constexpr auto arrowIcon_3 = Picture(Folder::icons + "Arrow_icon_3");
inline constexpr auto checkmarkXIcon = Picture(Folder::icons + "Checkmark_x");
inline constexpr auto xIcon_2 = Picture(Folder::icons + "Close");
inline constexpr auto simpleLeftArrow = Picture(Folder::icons + "Chevron_left");
inline constexpr auto simpleRightArrow = Picture(Folder::icons + "Chevron_right");
inline constexpr auto minusIcon = Picture(Folder::icons + "Minus");
inline constexpr auto inGameCheckmarkIcon = Picture(Folder::icons + "Checkmark_game");
inline constexpr auto inGameCheckmarkBoxIcon = Picture(Folder::icons + "Checkmark_box");

// ElementIconImageForType hands out this icon and the next three; badgeIcon belongs to no element
// and is used by name only.
inline constexpr auto hueIcon = Picture(Folder::icons + "Hue");
inline constexpr auto shapeIcon = Picture(Folder::icons + "Shape");
inline constexpr auto textureIcon = Picture(Folder::icons + "Texture");
inline constexpr auto toneIcon = Picture(Folder::icons + "Tone");
inline constexpr auto badgeIcon = Picture(Folder::icons + "Badge");

// The constants are named after the services but the files after their use, so a search for a
// service's name won't find its file. Each icon has a second version whose constant and file both
// end in "_bw".
inline constexpr auto discordIcon = Picture(Folder::icons + "Community_chat");
inline constexpr auto twitterIcon = Picture(Folder::icons + "Community_news");
inline constexpr auto instagamIcon = Picture(Folder::icons + "Community_pictures");
inline constexpr auto facebookIcon = Picture(Folder::icons + "Community_friends");
inline constexpr auto discordIcon_bw = Picture(Folder::icons + "Community_chat_bw");
inline constexpr auto twitterIcon_bw = Picture(Folder::icons + "Community_news_bw");
inline constexpr auto instagamIcon_bw = Picture(Folder::icons + "Community_pictures_bw");
inline constexpr auto facebookIcon_bw = Picture(Folder::icons + "Community_friends_bw");

// The three indicators match the layers of PaintingOrder, and SlotIndicatorImageForPosition picks
// among them.
inline constexpr auto slotBottomIndicator = Picture(Folder::icons + "Slot_bottom");
inline constexpr auto slotMiddleIndicator = Picture(Folder::icons + "Slot_middle");
inline constexpr auto slotTopIndicator = Picture(Folder::icons + "Slot_top");
inline constexpr auto tutorialArrow = Picture(Folder::icons + "Tutorial_arrow");

BundleImage ElementIconImageForType(ArtCardIconElement element);
BundleImage SlotIndicatorImageForPosition(PaintingOrder paintingOrder);
BundleImage InputIconImageForIconType(InputIconType iconType);

} // namespace BundleAssets::Image::Icons
