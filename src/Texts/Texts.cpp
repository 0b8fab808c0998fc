/*
 * Looks up visible texts by key, in the language loaded last or else in English, and fills values
 * into their slots. LoadTexts replaces the whole set of translations and then tells the
 * subscribers, so a string fetched earlier stays in its old language until it is fetched again. A
 * second lookup, from wording back to key, recognises default player names saved under any offered
 * language. The translations and the cached names are shared by the whole program and have no
 * lock.
 */
#include "Texts/Texts.h"

#include "KorvelUtilities/Json/JsonSerializer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Resources.h"
#include "Platform/Streams/Subject.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace Texts {

namespace {

using Overrides = std::map<std::string, std::string>;

// Turns each table entry into the constant it names; the wording is dropped here because the
// constant carries it.
#define VARNEL_TEXT(group, name, english) group::name,
constexpr TextKey allKeys[] = {
#include "Texts/Tables/AllTexts.inc"
};
constexpr TextKey painterTexts[] = {
#include "Texts/Tables/PainterNames.inc"
};
#undef VARNEL_TEXT

const Platform::Subject<>& languageLoads() {
    // Created on first use, so it is ready even for code that runs during static initialisation.
    static const Platform::Subject<> loads;
    return loads;
}

/// The texts of the language loaded last, by key.
Overrides& allTexts() {
    static Overrides overrides;
    return overrides;
}

/// The resource of one of the offered languages. Any other code, such as one read from a damaged settings file,
/// has none, so that it can never lead the path out of the language folder.
std::optional<std::string> ResourcePath(std::string_view language) {
    std::string code(language);
    // If "de" is offered, "DE" leads to Languages/de. The unsigned char matters because tolower is
    // undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (std::ranges::count(languageCodes, code) == 0) {
        return std::nullopt;
    }
    return "Languages/" + code;
}

/// The texts of a language resource by key; none for the JSON null. Throws on anything else that is not an object.
std::optional<Overrides> ParseOverrides(const std::string& resource) {
    namespace Json = KorvelUtilities::Json;
    return Json::FromJson<std::optional<Overrides>>(Json::JsonTree::Parse(resource));
}

/// The texts that name a seat nobody has named: the first seat's, then the painters.
std::vector<const TextKey*> DefaultPlayerNameKeys() {
    std::vector<const TextKey*> keys{&UI::MainMenu::playerText};
    for (const TextKey& painter : painterTexts) {
        keys.push_back(&painter);
    }
    // The order counts: where two keys share a wording, the earlier one is found.
    return keys;
}

using DefaultNames = std::map<std::string, const TextKey*, std::less<>>;

/// Every offered language's wording of the default player names, with the text each stands for. A stored name may
/// come from any language that was in force when it was saved. An unreadable language adds none of its names.
DefaultNames ReadDefaultNamesOfEveryLanguage(const Platform::Resources& resources) {
    DefaultNames names;
    for (const TextKey* key : DefaultPlayerNameKeys()) {
        // An existing entry is not replaced by emplace, so English wins over the other languages,
        // and an earlier language over a later one.
        names.emplace(key->english, key);
    }
    for (const std::string_view language : languageCodes) {
        std::optional<Overrides> texts;
        try {
            // The dereference relies on the entries of languageCodes being lower case, since
            // ResourcePath compares them with a lowered code.
            if (const auto resource = resources.LoadText(*ResourcePath(language))) {
                texts = ParseOverrides(*resource);
            }
        } catch (const std::exception&) {
            // Loading that language reports it; here its names are merely not recognised.
        }
        if (!texts) {
            continue;
        }
        for (const TextKey* key : DefaultPlayerNameKeys()) {
            if (const auto name = texts->find(Key(*key)); name != texts->end()) {
                names.emplace(name->second, key);
            }
        }
    }
    return names;
}

/// Read once for each folder of resources.
const DefaultNames& DefaultNamesOfEveryLanguage(const Platform::Resources& resources) {
    // Entries stay for the life of the program, so files changed later in the same folder go
    // unnoticed. References into the map remain valid as folders are added.
    static std::map<std::string, DefaultNames> byFolder;
    auto names = byFolder.find(resources.folder());
    if (names == byFolder.end()) {
        names = byFolder.emplace(resources.folder(), ReadDefaultNamesOfEveryLanguage(resources)).first;
    }
    return names->second;
}

/// The index of the value whose slot `text` begins with.
std::optional<std::size_t> LeadingSlot(std::string_view text, std::size_t numberOfValues) {
    for (std::size_t index = 0; index < numberOfValues; ++index) {
        // The doubled braces yield literal ones, so index 0 looks for "{arg1}". The closing brace
        // is part of the match, which keeps "{arg12}" from being taken for slot 1.
        if (text.starts_with(fmt::format("{{arg{}}}", index + 1))) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const TextKey> AllKeys() {
    return allKeys;
}

std::string Key(const TextKey& text) {
    std::string key = fmt::format("{}.{}", text.group, text.name);
    // The group "UI::Button" with the name "ok" becomes "UI.Button.ok", the form used as a key in
    // the language files.
    for (auto separator = key.find("::"); separator != std::string::npos; separator = key.find("::", separator)) {
        key.replace(separator, 2, ".");
    }
    return key;
}

std::string Value(const TextKey& text, bool localized) {
    if (localized) {
        // A key missing from the translation falls back to English, while one translated as an
        // empty string stays empty.
        if (const auto translation = allTexts().find(Key(text)); translation != allTexts().end()) {
            return translation->second;
        }
    }
    return std::string(text.english);
}

Platform::Observable<Platform::Unit> languageLoaded() {
    return languageLoads();
}

void LoadTexts(std::string_view language) {
    LoadTexts(language, Platform::Engine::Current().resources());
}

void LoadTexts(std::string_view language, const Platform::Resources& resources) {
    const std::optional<std::string> path = ResourcePath(language);
    if (!path) {
        Platform::Log(Platform::LogKind::Error, fmt::format("Not an offered language: '{}'", language));
        // A failure of any kind leaves the present texts in force and notifies nobody.
        return;
    }
    try {
        const std::optional<std::string> resource = resources.LoadText(*path);
        if (!resource) {
            Platform::Log(Platform::LogKind::Error, "Language file not found: " + *path);
        } else if (auto overrides = ParseOverrides(*resource)) {
            // Replaced as a whole, so no text of the previous language lingers, and before the
            // notification, so that subscribers already read the new ones.
            allTexts() = std::move(*overrides);
            languageLoads().OnNext();
        }
    } catch (const std::exception& error) {
        Platform::Log(Platform::LogKind::Error,
                      fmt::format("Error loading language file '{}': {}", language, error.what()));
    }
}

std::string InsertValuesIntoText(std::string_view text, std::span<const std::string> values) {
    std::string result;
    // One pass from left to right. Inserted values are not searched again, so a player called
    // "{arg1}" appears just so. Slots may come in any order or repeat, and one without a value,
    // such as "{arg3}" with two values, is copied as it stands.
    while (!text.empty()) {
        if (const auto slot = text.front() == '{' ? LeadingSlot(text, values.size()) : std::nullopt) {
            result += values[*slot];
            // The match guarantees a closing brace, so find cannot fail here.
            text.remove_prefix(text.find('}') + 1);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string InsertValuesIntoText(std::string_view text, const std::string& value) {
    return InsertValuesIntoText(text, std::span(&value, 1));
}

std::string UI::Popup::PlayersTurnText(const std::string& playerName) {
    return InsertValuesIntoText(Value(playersTurn), playerName);
}

std::vector<std::string> UI::MainMenu::painters() {
    std::vector<std::string> names;
    for (const TextKey& painter : painterTexts) {
        names.push_back(Value(painter));
    }
    return names;
}

std::span<const TextKey> UI::MainMenu::painterKeys() {
    return painterTexts;
}

const TextKey* UI::MainMenu::DefaultPlayerName(std::string_view name) {
    // The language in force goes first, so a wording that stands for different keys in different
    // languages is read as the player sees it now.
    for (const TextKey* key : DefaultPlayerNameKeys()) {
        if (Value(*key) == name) {
            return key;
        }
    }
    const DefaultNames& defaults = DefaultNamesOfEveryLanguage(Platform::Engine::Current().resources());
    const auto key = defaults.find(name);
    // Null marks a name that somebody chose.
    return key == defaults.end() ? nullptr : key->second;
}

std::string UI::MainMenu::LocalizedPlayerName(const std::string& name) {
    // A saved default follows the language, and any other name comes back unchanged. A name typed
    // by hand that equals a default is translated as well.
    const TextKey* key = DefaultPlayerName(name);
    return key ? Value(*key) : name;
}

std::string UI::MainMenu::PlayerNumber(int index) {
    // Counts from one for the reader: index 0 gives "#1".
    return fmt::format("#{}", index + 1);
}

std::string UI::Gameplay::WaitingForPlayer(const std::string& playerName) {
    return InsertValuesIntoText(Value(waitingFor), playerName);
}

std::string UI::Gameplay::PlayerWinsText(const std::string& winnerName) {
    return InsertValuesIntoText(Value(wins), winnerName);
}

std::string UI::Gameplay::WinnerTextForPlacement(int placement) {
    constexpr std::array fromSecondPlace{second, third, fourth, fifth, sixth};
    // Places 2 to 6 map to elements 0 to 4. First place, and anything beyond sixth, gives an empty
    // string.
    if (placement < 2 || placement - 2 >= std::ssize(fromSecondPlace)) {
        return {};
    }
    return Value(fromSecondPlace[static_cast<std::size_t>(placement - 2)]);
}

std::string UI::Gameplay::PaintingTitle(const std::string& leftHalf, const std::string& rightHalf) {
    // The halves fill slots 1 and 2, so a translation can put them in either order.
    return InsertValuesIntoText(Value(paintingTitle), std::array{leftHalf, rightHalf});
}

std::string UI::Profile::DateText(std::chrono::year_month_day date) {
    // Day, month and year are slots 1, 2 and 3, and each language arranges them: 5 March 2024
    // supplies "05", "03" and "2024". The text needs its qualified name because the parameter
    // hides it.
    return InsertValuesIntoText(Value(UI::Profile::date),
                                std::array{fmt::format("{:02}", static_cast<unsigned>(date.day())),
                                           fmt::format("{:02}", static_cast<unsigned>(date.month())),
                                           fmt::format("{:04}", static_cast<int>(date.year()))});
}

std::string UI::Profile::NumberOfUnlockedAchievements(int unlocked, int total) {
    return fmt::format("{} / {}", unlocked, total);
}

} // namespace Texts
