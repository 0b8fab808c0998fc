/*
 * Compares every shipped translation with the English texts and with the fonts. The suite runs
 * once for each entry of Texts::languageCodes, and the fixture parses that language's JSON afresh
 * for each test, so a test may empty the map without harm to the next one. The tests cover keys
 * and markup, pairs of texts that must differ, and glyphs for every character used.
 */
#include "Bundle/CatalogueListing.h"
#include "KorvelUtilities/Bundle/BundleLoader.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Text/Font.h"
#include "Support/Engine/TestEngine.h"
#include "Texts/Texts.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace {

/// The "{markers}", "<tags>" and line breaks of a text, whatever their order. One left open runs to the end of the
/// text.
std::multiset<std::string> Markup(const std::string& text) {
    std::multiset<std::string> found;
    // The search goes on one character after the last hit, not after its end, so a marker inside a
    // tag is found as well.
    for (auto start = text.find_first_of("{<\n"); start != text.npos; start = text.find_first_of("{<\n", start + 1)) {
        // The closing character is left out: "{name}" is stored as "{name". Without one, find
        // returns npos and substr cuts the huge length down to the rest of the text.
        found.insert(
            text[start] == '\n' ? "\n" : text.substr(start, text.find(text[start] == '{' ? '}' : '>', start) - start));
    }
    return found;
}

class Language : public testing::TestWithParam<std::string_view> {
protected:
    // Must stay above texts, whose initializer loads the file through it.
    TestEngine device;
    std::map<std::string, std::string> texts =
        nlohmann::json::parse(device.engine().resources().LoadText("Languages/" + std::string(GetParam())).value());
};

TEST_P(Language, HasExactlyTheEnglishKeysAndMarkup) {
    for (const auto& text : Texts::AllKeys()) {
        const std::string key = Texts::Key(text);
        // For a missing key operator[] adds an empty text, which then fails the check below
        // instead of throwing. Erasing each English key leaves only the surplus ones for the last
        // check.
        const std::string translation = texts[key];
        texts.erase(key);
        EXPECT_NE(translation, "") << key;
        EXPECT_EQ(Markup(translation), Markup(Texts::Value(text, false))) << key;
    }
    EXPECT_THAT(texts, testing::IsEmpty()) << "English has no such keys";
}

TEST_P(Language, TellsJoiningAListedGameApartFromJoiningByKey) {
    EXPECT_NE(texts.at("UI.MainMenu.join"), texts.at("UI.MainMenu.joinGame"));
}

TEST_P(Language, TitlesAScreenApartFromTheButtonsOnIt) {
    const std::vector<std::pair<std::string, std::string>> titlesAndButtons{
        {"UI.MainMenu.play", "UI.MainMenu.start"},
        {"UI.MainMenu.play", "UI.MainMenu.startGame"},
        {"UI.Popup.abandonGameConfirmationTitle", "UI.Button.abandon"},
    };
    for (const auto& [title, button] : titlesAndButtons) {
        EXPECT_NE(texts.at(title), texts.at(button)) << title << " and " << button;
    }
}

TEST_P(Language, CanBeWrittenInEveryFont) {
    std::set<char32_t> characters;
    for (const auto& [key, text] : texts) {
        std::ranges::copy(Platform::Utf8::Decode(text), std::inserter(characters, characters.end()));
    }
    // Line breaks are part of the texts but need no glyph.
    characters.erase(U'\n');

    for (const auto& record : BundleAssets::AllFonts()) {
        const Platform::Font* font = KorvelUtilities::Bundle::BundleLoader::Load(record);
        ASSERT_TRUE(font) << record.path.text();

        std::u32string missing;
        std::ranges::copy_if(characters, std::back_inserter(missing),
                             [&](char32_t character) { return !font->HasGlyph(character); });
        // Comparing with an empty string makes a failure print the missing characters themselves.
        EXPECT_EQ(Platform::Utf8::Encode(missing), "") << record.path.text();
    }
}

// The first two characters of a code name its tests, so they must differ between languages.
INSTANTIATE_TEST_SUITE_P(Shipped, Language, testing::ValuesIn(Texts::languageCodes),
                         [](const auto& language) { return std::string(language.param.substr(0, 2)); });

} // namespace
