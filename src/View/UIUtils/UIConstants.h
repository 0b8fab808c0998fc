#pragma once

namespace UIConstants {

inline constexpr float defaultTextureScale = 2;
inline constexpr float minSecondsBetweenConsecutiveTaps = 0.1f;

/// On any of the cards of one row.
inline constexpr float minSecondsBetweenCardTaps = 0.2f;

inline constexpr int maxCharactersInPlayerName = 20;
inline constexpr int maxCharactersInEmail = 50;
inline constexpr int maxCharactersInPassword = 20;
inline constexpr int maxCharactersInVerificationCode = 6;
inline constexpr int maxCharactersInPrivateKey = 10;

/// Screen pixels to the UI unit, in the game scene or else the main menu.
float uiToWorld();
float worldToUI();

} // namespace UIConstants
