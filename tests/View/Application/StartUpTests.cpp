#include "Bundle/Sounds.h"
#include "Controllers/AppDependencies.h"
#include "Support/App/TestApp.h"
#include "Texts/Texts.h"
#include "View/Scenes/IntroScene/IntroScreens.h"

#include <gtest/gtest.h>

namespace {

class StartUp : public testing::Test, public TestApp {};

TEST_F(StartUp, AFirstLaunchWritesTheSettingsAndFadesTheLogosAndTheMusicIn) {
    Launch();
    EXPECT_TRUE(std::filesystem::exists(AppDependencies::active().fileSystem.playerSettingsPath()));
    EXPECT_EQ(audio.CountOf(BundleAssets::Sound::MainMenu::music.path), 1);
    EXPECT_LT(audio.loopVolume(), 0.05f);

    const Ref<InitialScreen> intro = IntroScreens::initialScreen();
    RunFor(2.2);
    EXPECT_EQ(intro->backgroundImage->color.a, 1);
    EXPECT_GT(intro->varnelLogo->color.a, 0);
    EXPECT_EQ(intro->korvelLogo->color.a, 0);

    RunFor(2);
    for (const Image* picture : All<Image>(&intro->view->node())) {
        EXPECT_EQ(picture->color.a, 1) << picture->node().name;
    }
    EXPECT_EQ(audio.loopVolume(), AppDependencies::active().settingsStore.musicVolume());
}

TEST_F(StartUp, TheStoredLanguageIsInForceBeforeTheFirstScene) {
    Launch();
    const std::string english = Texts::Value(Texts::UI::Button::cancel);
    AppDependencies::active().settingsStore.SaveLanguage(VarnelSettings::SupportedLanguages().back().code);

    Relaunch();
    EXPECT_NE(Texts::Value(Texts::UI::Button::cancel), english);

    // The texts outlive the app.
    Texts::LoadTexts("en-us");
}

TEST_F(StartUp, TheAppConnectsDuringTheIntroAndQuitsWithoutLeaks) {
    const auto nodesBefore = Node::liveCount();
    const auto subscriptionsBefore = Disposable::liveCount();
    GoOnline();
    Launch();
    RunFor(1);
    EXPECT_TRUE(server().line().isOpen());

    Restart();
    EXPECT_EQ(Node::liveCount(), nodesBefore);
    EXPECT_LE(Disposable::liveCount(), subscriptionsBefore + 1);
}

} // namespace
