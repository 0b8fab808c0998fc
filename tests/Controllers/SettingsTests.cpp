/*
 * Runs the app repeatedly over one settings file and checks which values are written, which return
 * after a new start and what replaces those that cannot be read. Tests either change values
 * through the store or write the file themselves before the app starts. The engine, and with it
 * the data folder, lasts for the whole test, while the app is replaced on each start.
 */
#include "Controllers/AppDependencies.h"
#include "Controllers/AppState.h"
#include "KorvelUtilities/Base/IO/File.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Support/Engine/TestEngine.h"

#include <gtest/gtest.h>

using namespace KorvelUtilities::Base;

namespace {

struct Settings : testing::Test {
    // Drops the running app before creating the next, so that two never exist at once. A store
    // returned by an earlier call belongs to the app that is dropped and must not be used
    // afterwards.
    VarnelSettingsStore& StartApp() {
        app.reset();
        app = AppDependencies::Create();
        app->MakeActive();
        app->LoadStoredData();
        return AppDependencies::active().settingsStore;
    }

    // The order of the members matters: path is built from the engine's folder, and app, declared
    // last, is destroyed first, while the engine still exists.
    TestEngine engine;
    const std::filesystem::path path = engine.dataFolder() / "player_settings.dat";
    std::unique_ptr<AppDependencies> app;
};

TEST_F(Settings, AFirstStartWritesTheDefaults) {
    StartApp();
    EXPECT_EQ(
        File::ReadAllBytes(path),
        R"({"version":0,"data":{"lastGameScoringCards":[],"paintingCreatorScoringCards":[null,null,null,null],)"
        R"("paintingCreatorArtCardsInSlots":[],"paintingCreatorBackgroundIndex":1,"didStartFirstGame":false,)"
        R"("autoEndTurn":false,"screenResolution":null,"fullScreen":false,"musicVolume":1.0,"soundEffectsVolume":1.0,"soloGamePlayerName":null,)"
        R"("language":"en-us","lastGamePlayerProfiles":[],"dateOfRateAppPopupDisplayedAttempt":null}})");
}

TEST_F(Settings, SurviveARestartWhileTheScreensFlagsDoNot) {
    const ScoringCardPicks picks{std::nullopt, ScoringCardId("ScoringCard_Variety")};
    const std::vector<PlayerProfile> players{{PlayerType::Human, "Zoë"}, {PlayerType::AI, "Robot", AIDifficulty::Hard}};
    auto& before = StartApp();
    before.SaveLastGameScoringCards(picks);
    before.SaveLastGamePlayerProfiles(players);
    before.SaveMusicVolume(0.3F);
    before.SaveLanguage("ja");
    before.SaveAutoEndTurn(true);
    before.SaveScreen({1600, 900}, true);
    AppState::shouldAlertThatAnotherDeviceIsActive = true;

    const auto& after = StartApp();
    EXPECT_EQ(after.lastGameScoringCards(), picks);
    EXPECT_EQ(after.lastGamePlayerProfiles(), players);
    EXPECT_EQ(after.musicVolume(), 0.3F);
    EXPECT_EQ(after.language(), "ja");
    EXPECT_TRUE(after.autoEndTurn());
    EXPECT_EQ(after.screenResolution(), (Platform::PixelSize{1600, 900}));
    EXPECT_TRUE(after.fullScreen());
    // The flag is static and would outlast the app object; it is the start that has to clear it.
    EXPECT_FALSE(AppState::shouldAlertThatAnotherDeviceIsActive);
}

TEST_F(Settings, OneThatCannotBeWrittenHoldsForThisRunAndStopsNothing) {
    KorvelUtilities::Logging::CrashReportingLogger::Initialize();
    auto& settings = StartApp();
    // The first start has written the file, so it can be replaced by a directory, which makes
    // later saves fail. The values must then hold in memory.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    engine.ExpectError("SettingsNotSaved");

    settings.SaveSoloGamePlayerName("Ann", /*isTyped=*/true);
    settings.SaveAutoEndTurn(true);
    EXPECT_EQ(settings.soloGamePlayerName(), "Ann");
    EXPECT_TRUE(settings.autoEndTurn());
}

TEST_F(Settings, AnUnreadableFileStaysUntilTheNextChange) {
    File::WriteAllBytes(path, "{broken");
    auto& settings = StartApp();
    // Starting must not overwrite what it could not read. The next saved change replaces the text,
    // and a further start can read it again.
    EXPECT_EQ(File::ReadAllBytes(path), "{broken");
    settings.SaveDidStartFirstGame(true);
    EXPECT_TRUE(StartApp().didStartFirstGame());
}

TEST_F(Settings, WhatTheGameDoesNotKnowReadsAsNothing) {
    // Unknown cards become empty places without moving their neighbours, so the known card stays
    // second. Background 21 falls back to 1, the odd language to "en-us", and a width of 0 to no
    // resolution at all.
    File::WriteAllBytes(path, R"({
        "lastGameScoringCards": [{"id": "ScoringCard_Gone"}, {"id": "ScoringCard_Style"}, null, null, {"id": "x"}],
        "paintingCreatorScoringCards": null,
        "paintingCreatorArtCardsInSlots": [{"id": "Art_Gone"}, {"id": "Art_Precious"}, {"id": null}, null],
        "paintingCreatorBackgroundIndex": 21, "language": "../xx", "autoEndTurn": true,
        "screenResolution": {"width": 0, "height": 900},
        "lastGamePlayerProfiles": [{"playerType": "AI"}, {}, {}, {}, {}, {}]})");

    const auto& settings = StartApp();
    EXPECT_TRUE(settings.autoEndTurn());
    EXPECT_EQ(settings.lastGameScoringCards(), (ScoringCardPicks{std::nullopt, ScoringCardId("ScoringCard_Style")}));
    EXPECT_EQ(settings.settingsData().paintingCreatorScoringCards, VarnelSettingsData().paintingCreatorScoringCards);
    EXPECT_EQ(settings.paintingCreatorArtCardsInSlots(),
              (VarnelSettingsStore::ArtCardsInSlots{std::nullopt, ArtCardId("Art_Precious")}));
    EXPECT_EQ(settings.paintingCreatorBackgroundIndex(), 1);
    EXPECT_EQ(settings.language(), "en-us");
    EXPECT_EQ(settings.screenResolution(), std::nullopt);
    EXPECT_FALSE(settings.fullScreen()) << "A file from before it was kept";
    // Six profiles are in the file and five are kept. The first names an AI without a difficulty,
    // which is read as Medium.
    ASSERT_EQ(settings.lastGamePlayerProfiles().size(), 5U);
    EXPECT_EQ(settings.lastGamePlayerProfiles()[0].aiDifficulty, AIDifficulty::Medium);
}

} // namespace
