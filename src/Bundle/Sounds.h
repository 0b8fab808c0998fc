/*
 * Names the sounds of the program in three groups: shared ones, those of the main menu and those
 * of the game. A sound with a file of its own is a compile-time BundleSound; an event that borrows
 * a sound is a reference to one of these. Callers can thus ask for the event, and another sound
 * can be given to it here without touching them.
 */
#pragma once

#include "KorvelUtilities/Bundle/BundleAsset.h"

namespace BundleAssets::Sound {

using KorvelUtilities::Bundle::BundleSound;

// The path is given without a file extension, as in all the entries here.
inline constexpr BundleSound click{"Sounds/click"};
// The whooshes come in pairs with the same number in their file names: 1 for light and fast, 2 for
// low and fast, 3 for mid.
inline constexpr BundleSound whooshInLightAndFast{"Sounds/whoosh-in-1"};
inline constexpr BundleSound whooshOutLightAndFast{"Sounds/whoosh-out-1"};
inline constexpr BundleSound whooshInLowAndFast{"Sounds/whoosh-in-2"};
inline constexpr BundleSound whooshOutLowAndFast{"Sounds/whoosh-out-2"};
inline constexpr BundleSound whooshInMid{"Sounds/whoosh-in-3"};
inline constexpr BundleSound whooshOutMid{"Sounds/whoosh-out-3"};
inline constexpr BundleSound brushInLight{"Sounds/brush-in-light"};
inline constexpr BundleSound menuClackIn{"Sounds/menu-clack-in"};
inline constexpr BundleSound menuPopIn{"Sounds/pop-in"};
inline constexpr BundleSound menuPopOut{"Sounds/pop-out"};
inline constexpr BundleSound notification{"Sounds/notification"};

// References must follow the sound they name. A new file for click is heard when scrolling as
// well.
inline constexpr const BundleSound& scrollClick = click;
inline constexpr const BundleSound& openPopup = menuPopIn;
inline constexpr const BundleSound& closePopup = menuPopOut;

} // namespace BundleAssets::Sound

namespace BundleAssets::Sound::MainMenu {

// The game has a constant of the same name; the namespace tells the two loops apart, so qualify it
// where both are visible.
inline constexpr BundleSound music{"Sounds/music-main-menu-loop"};

inline constexpr const BundleSound& buttonPopOut = brushInLight;
inline constexpr const BundleSound& changeTab = menuClackIn;
// Pairs with Game::gameExitWhoosh, which uses the outward half of the same mid whoosh.
inline constexpr const BundleSound& gameEnterWhoosh = whooshInMid;

} // namespace BundleAssets::Sound::MainMenu

namespace BundleAssets::Sound::Game {

inline constexpr BundleSound music{"Sounds/music-in-game-loop"};
inline constexpr BundleSound tokenPop{"Sounds/token-collect"};
inline constexpr BundleSound tokenStashImpact{"Sounds/token-impact"};
inline constexpr BundleSound attachToSlot{"Sounds/attach"};
inline constexpr BundleSound fuseArtCards{"Sounds/whoosh-in-heavy"};
inline constexpr BundleSound createPainting{"Sounds/create-painting"};
inline constexpr BundleSound ribbonImpact{"Sounds/ribbon-impact"};
inline constexpr BundleSound end{"Sounds/game-end"};
inline constexpr BundleSound undo{"Sounds/undo"};

// Opening and closing the menu sound alike, as both refer to menuClackIn, which the main menu also
// uses for changing tabs.
inline constexpr const BundleSound& openMenu = menuClackIn;
inline constexpr const BundleSound& closeMenu = menuClackIn;
// Cards that appear, cards that fly in, tutorial elements and the scoring card clarification share
// one sound; to change one event, point only its reference elsewhere.
inline constexpr const BundleSound& cardAppear = whooshInLightAndFast;
inline constexpr const BundleSound& cardDisappear = whooshOutLightAndFast;
inline constexpr const BundleSound& flyCardIn = whooshInLightAndFast;
inline constexpr const BundleSound& flyCardOut = whooshOutLightAndFast;
inline constexpr const BundleSound& switchScoringCardClarification = whooshInLightAndFast;
inline constexpr const BundleSound& flyTutorialElementIn = whooshInLightAndFast;
// A card reaching the stash sounds like one being attached to a slot, whereas a token has its own
// impact sound.
inline constexpr const BundleSound& cardStashImpact = attachToSlot;
inline constexpr const BundleSound& transitionIn = whooshInLowAndFast;
inline constexpr const BundleSound& transitionOut = whooshOutLowAndFast;
inline constexpr const BundleSound& gameExitWhoosh = whooshOutMid;

// Crossed on purpose: the inventory leaves to the sound with which a screen arrives.
inline constexpr const BundleSound& inventoryOut = whooshInLowAndFast;
// The same sound as transitionOut, so a change to whooshOutLowAndFast affects both.
inline constexpr const BundleSound& inventoryIn = whooshOutLowAndFast;

} // namespace BundleAssets::Sound::Game
