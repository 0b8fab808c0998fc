#pragma once

#include "Platform/Streams/Observable.h"
#include "Texts/TextKey.h"

#include <array>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Resources;
}

/// Every visible text: `Texts::Value(Texts::UI::Button::endTurn)`. English is compiled in, and one
/// language at a time overrides it from a resource. Main thread only.
namespace Texts {

#define VARNEL_TEXT(group, name, english)                                                                              \
    namespace group {                                                                                                  \
    inline constexpr TextKey name{#group, #name, english};                                                             \
    }
#include "Texts/Tables/AllTexts.inc"
#undef VARNEL_TEXT

/// The languages that have a resource, in the order of the options menu.
inline constexpr std::array<std::string_view, 11> languageCodes{"zh", "de", "en-us", "fr", "it", "ja",
                                                                "ko", "pl", "pt",    "ru", "es"};

std::span<const TextKey> AllKeys();

/// The name of a text in the language resources: "UI.Button.endTurn".
std::string Key(const TextKey& text);

/// The wording in the loaded language, or in English where that has none or `localized` is false.
std::string Value(const TextKey& text, bool localized = true);

/// Switches language. A code that `languageCodes` lacks, or a missing or unreadable resource, is logged and changes
/// nothing.
void LoadTexts(std::string_view language);
void LoadTexts(std::string_view language, const Platform::Resources& resources);

/// Each time a language has been loaded, so that a text shown by what stays on screen can follow it.
Platform::Observable<Platform::Unit> languageLoaded();

/// Fills the slots "{arg1}", "{arg2}"... The values themselves are never searched for slots.
std::string InsertValuesIntoText(std::string_view text, std::span<const std::string> values);
std::string InsertValuesIntoText(std::string_view text, const std::string& value);

namespace UI::Popup {
std::string PlayersTurnText(const std::string& playerName);
}

namespace UI::MainMenu {
/// The default player names, in the language in force.
std::vector<std::string> painters();
/// The texts of those names.
std::span<const TextKey> painterKeys();
/// The text that a default player name of any offered language stands for, with the language in force first; none
/// for any other name.
const TextKey* DefaultPlayerName(std::string_view name);
/// A name that is a default player name in any offered language, in the language in force, so that a name nobody
/// typed follows the language. Any other name comes back as it is.
std::string LocalizedPlayerName(const std::string& name);
std::string PlayerNumber(int index);
} // namespace UI::MainMenu

namespace UI::Gameplay {
std::string WaitingForPlayer(const std::string& playerName);
std::string PlayerWinsText(const std::string& winnerName);
/// "2nd place" to "6th place"; empty for any other placement.
std::string WinnerTextForPlacement(int placement);
/// A painting's title from its left and right halves, joined as the language joins words.
std::string PaintingTitle(const std::string& leftHalf, const std::string& rightHalf);
} // namespace UI::Gameplay

namespace UI::Profile {
std::string NumberOfUnlockedAchievements(int unlocked, int total);
/// A day in the order and with the separators of the language: 29/12/2026, 29.12.2026 or 2026/12/29.
std::string DateText(std::chrono::year_month_day date);
} // namespace UI::Profile

} // namespace Texts
