#include "KorvelUtilities/Json/JsonSerializer.h"
#include "Platform/Core/Resources.h"
#include "Support/Engine/TestEngine.h"
#include "Texts/Texts.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

using namespace Texts::UI;
using Texts::Value;

namespace {

/// Starts in a German that knows a single text.
struct LanguageOverrides : testing::Test {
    LanguageOverrides() {
        std::filesystem::create_directory(folder.path() / "Languages");
        WriteLanguage("de", R"({"UI.Popup.yourTurn": "Du bist dran!"})");
        Texts::LoadTexts("DE", resources);
    }

    ~LanguageOverrides() override { Texts::LoadTexts("en-us"); }

    void WriteLanguage(const std::string& code, const std::string& json) const {
        std::ofstream(folder.path() / "Languages" / (code + ".json")) << json;
    }

    TestEngine device;
    TemporaryFolder folder;
    Platform::Resources resources{folder.path().string()};
};

} // namespace

TEST_F(LanguageOverrides, EnglishFillsInForWhatTheLatestLanguageLacks) {
    EXPECT_EQ(Value(Popup::yourTurn), "Du bist dran!");
    EXPECT_EQ(Value(Popup::yourTurn, /*localized=*/false), "Your turn!");
    EXPECT_EQ(Value(Button::cancel), "Cancel");

    WriteLanguage("fr", R"({"UI.Button.cancel": "Annuler"})");
    Texts::LoadTexts("fr", resources);
    EXPECT_EQ(Value(Button::cancel), "Annuler");
    EXPECT_EQ(Value(Popup::yourTurn), "Your turn!");
}

TEST_F(LanguageOverrides, TheDefaultPlayerNamesFollowTheLanguage) {
    WriteLanguage("ru", R"({"UI.MainMenu.bosch": "Босх"})");
    for (const auto& [code, bosch] : {std::pair{"ru", "Босх"}, std::pair{"de", "Bosch"}}) {
        Texts::LoadTexts(code, resources);
        EXPECT_THAT(MainMenu::painters(), testing::AllOf(testing::Contains(bosch), testing::SizeIs(43))) << code;
    }
}

TEST_F(LanguageOverrides, ALanguageThatCannotBeReadLeavesTheLastOneInForce) {
    WriteLanguage("it", R"({"UI.Popup.yourTurn": "Tocca a te!", )");
    WriteLanguage("pl", "null");
    device.ExpectError("Language file not found: Languages/fr");
    device.ExpectError("Error loading language file 'IT': ");

    for (const char* code : {"FR", "IT", "PL"}) {
        Texts::LoadTexts(code, resources);
        EXPECT_EQ(Value(Popup::yourTurn), "Du bist dran!") << code;
    }
}

TEST_F(LanguageOverrides, OnlyAnOfferedCodeReachesAResource) {
    std::ofstream(folder.path() / "secret.json") << R"({"UI.Popup.yourTurn": "Leaked"})";
    WriteLanguage("xx", R"({"UI.Popup.yourTurn": "Unoffered"})");
    device.ExpectError("Not an offered language");

    for (const char* code : {"../secret", "de/../../secret", "xx", ""}) {
        Texts::LoadTexts(code, resources);
        EXPECT_EQ(Value(Popup::yourTurn), "Du bist dran!") << code;
    }
}

TEST(Texts, TheEnglishResourceMatchesTheTables) {
    namespace Json = KorvelUtilities::Json;
    using Table = std::map<std::string, std::string>;
    const auto text = Platform::Resources(TestEngine::resourceFolder()).LoadText("Languages/en-us");
    auto resource = Json::FromJson<Table>(Json::JsonTree::Parse(text.value()));

    EXPECT_EQ(resource.size(), Texts::AllKeys().size());
    for (const Texts::TextKey& key : Texts::AllKeys()) {
        EXPECT_EQ(resource[Texts::Key(key)], key.english) << Texts::Key(key);
    }
}

TEST(Texts, SlotsAreFilledOnceAndSpareOnesStay) {
    const std::vector<std::string> values{"{arg2}", "Bo"};

    EXPECT_EQ(Texts::InsertValuesIntoText("{arg2}, {arg1} {hue_icon} {arg2} {arg3}", values),
              "Bo, {arg2} {hue_icon} Bo {arg3}");
    EXPECT_EQ(Texts::InsertValuesIntoText("{arg1}'s turn!", "Ann"), "Ann's turn!");
}

TEST(Texts, OnlySecondToSixthPlaceAreWorded) {
    EXPECT_EQ(Gameplay::WinnerTextForPlacement(1), "");
    EXPECT_EQ(Gameplay::WinnerTextForPlacement(2), Value(Gameplay::second));
    EXPECT_EQ(Gameplay::WinnerTextForPlacement(6), Value(Gameplay::sixth));
    EXPECT_EQ(Gameplay::WinnerTextForPlacement(7), "");
}

TEST(Texts, TheDefaultPlayerNamesAreDistinctAndFitTheNameField) {
    const auto painters = MainMenu::painters();
    const std::set names(painters.begin(), painters.end());

    EXPECT_EQ(names.size(), 43U);
    EXPECT_THAT(names, testing::Each(testing::SizeIs(testing::Le(20U))));
}

TEST(Texts, ADefaultPlayerNameInAnyLanguageStandsForTheSameSeatNameInEveryOther) {
    TestEngine device;
    std::vector<const Texts::TextKey*> keys{&MainMenu::playerText};
    for (const Texts::TextKey& painter : MainMenu::painterKeys()) {
        keys.push_back(&painter);
    }
    for (const std::string_view from : Texts::languageCodes) {
        Texts::LoadTexts(from);
        std::vector<std::string> names;
        std::ranges::transform(keys, std::back_inserter(names), [](const auto* key) { return Value(*key); });
        for (const std::string_view to : Texts::languageCodes) {
            Texts::LoadTexts(to);
            for (std::size_t index = 0; index < keys.size(); ++index) {
                EXPECT_EQ(MainMenu::DefaultPlayerName(names[index]), keys[index])
                    << names[index] << " of " << from << " in " << to;
            }
            EXPECT_EQ(MainMenu::DefaultPlayerName("Ann"), nullptr);
        }
    }
    Texts::LoadTexts("en-us");
}
