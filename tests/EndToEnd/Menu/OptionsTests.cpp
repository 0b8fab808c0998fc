/*
 * Drives the options tab through a simulated app and compares what the rows show with the settings
 * store and with the app's display, audio and system. A test sets up the system and display first,
 * launches, and then works the rows through the helpers of the fixture. Launching again within a
 * test shows whether a choice was stored. LateWindow runs the window cases with a display that
 * answers at once and with one that answers some frames later.
 */
#include "Controllers/AppDependencies.h"
#include "Platform/Core/FileLink.h"
#include "Platform/Text/Label.h"
#include "Platform/Text/TextLayout.h"
#include "Support/App/MenuPlayer.h"
#include "Support/Engine/Vec2Matcher.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuCheckboxView.h"
#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/UIUtils/Objects.h"

#include <gmock/gmock.h>

namespace {

class Options : public testing::Test {
protected:
    void Launch() {
        player.Launch();
        player.OpenTab(MainMenuRootOption::Options);
    }

    void Relaunch() {
        player.Relaunch();
        player.OpenTab(MainMenuRootOption::Options);
    }

    /// Leaves the pointer down.
    void SlideTo(const std::string& row, float value) {
        // The value is a share of the bar's width, counted from its left edge: 0.2 on a bar that
        // starts at x = 100 and is 300 wide gives x = 160. A value below 0 drags past the left
        // end.
        const Rect bar = app.Get(row + "/Slider").worldBounds();
        app.PressAt(bar.center());
        app.MovePointerTo({bar.origin.x + value * bar.size.x, bar.center().y}, /*frameCount=*/30);
    }

    void Tap(const std::string& path) {
        app.Tap(path);
        app.Settle();
        app.RunFor(0.2);
    }

    // The option is looked up by its text on the whole screen and not within the picker, so the
    // text has to be one that the opened list shows.
    void Choose(const std::string& picker, const std::string& option) {
        Tap(picker + "/Selected value/Button");
        app.TapText(option);
        app.Settle();
    }

    // The highlight carries no text itself; its parent, the marked entry, does. Without a
    // highlight the answer is "nothing", so a test can also expect that no entry is marked.
    std::string HighlightedIn(const std::string& picker) {
        const Node* highlight = app.Find(picker + "/Highlight");
        return highlight ? app.TextOf(highlight->parent()) : "nothing";
    }

    bool IsChecked(const std::string& row) { return app.All<MainMenuCheckboxView>(&app.Get(row)).at(0)->isChecked(); }
    // Counts from the start of the app, so tests compare it with a count taken before the action.
    int clickCount() const { return app.audio.CountOf(BundleAssets::Sound::click.path); }
    // Asks for the active dependencies at each call, so that no reference is kept across a
    // relaunch.
    static const VarnelSettingsStore& settings() { return AppDependencies::active().settingsStore; }

    TestApp app;
    MenuPlayer player{app};
};

TEST_F(Options, TheMusicFollowsItsSliderAtOnceAndIsStoredWhenTheSliderRests) {
    Launch();
    const float stored = settings().musicVolume();
    const int clicks = clickCount();

    // The drag ends left of the bar and has to be clamped to 0%. The pointer is still down, so the
    // music is already silent while the store keeps the old volume.
    SlideTo("Music", -0.1f);
    app.RunFor(0.15);
    EXPECT_EQ(app.TextOf("Music/Value"), "0%");
    EXPECT_EQ(app.audio.loopVolume(), 0);
    EXPECT_EQ(settings().musicVolume(), stored);
    EXPECT_EQ(clickCount(), clicks);

    app.Release();
    app.RunFor(0.3);
    EXPECT_EQ(settings().musicVolume(), 0);
}

TEST_F(Options, TheEffectsSliderClicksAtTheNewVolumeOnlyWhileItMoves) {
    Launch();
    const int clicks = clickCount();
    SlideTo("Sfx", 0.2f);
    app.RunFor(0.1);
    const int clicksWhileMoving = clickCount() - clicks;
    // The slider moves for 30 frames. At least 3 clicks show that they repeat during the move, and
    // at most 10 that they do not come with every frame.
    EXPECT_THAT(clicksWhileMoving, testing::AllOf(testing::Ge(3), testing::Le(10)));
    EXPECT_LT(app.audio.played.back().volume, 0.3f);

    // The pointer is still down here, so a second without movement must add no click even though
    // the slider is held.
    app.RunFor(1);
    EXPECT_EQ(clickCount() - clicks, clicksWhileMoving);
}

TEST_F(Options, VolumesAutoEndTurnAndLanguageSurviveARestart) {
    Launch();
    EXPECT_FALSE(app.Find("Resolution"));
    EXPECT_FALSE(app.Find("Full screen"));

    SlideTo("Music", 0.3f);
    app.Release();
    SlideTo("Sfx", 0.7f);
    app.Release();
    // The shown texts are recorded instead of expecting exactly 30% and 70%, since the test is
    // about what comes back and not about where the drag lands.
    const std::string music = app.TextOf("Music/Value");
    const std::string effects = app.TextOf("Sfx/Value");
    const bool wasChecked = IsChecked("Auto-end turn");
    Tap("Auto-end turn/Button");
    Choose("Language", "Deutsch");
    EXPECT_TRUE(app.Shows("Sprache"));
    EXPECT_FALSE(app.Shows("French")) << "The list stayed open";

    Relaunch();
    EXPECT_EQ(app.TextOf("Music/Value"), music);
    EXPECT_EQ(app.TextOf("Sfx/Value"), effects);
    // Makes the two comparisons above meaningful: with equal values, volumes stored the wrong way
    // round would go unnoticed.
    EXPECT_NE(music, effects);
    EXPECT_NE(IsChecked("Auto-end turn"), wasChecked);
    EXPECT_TRUE(app.Shows("Sprache"));
    EXPECT_EQ(HighlightedIn("Language"), "Deutsch");
}

TEST_F(Options, TheLanguageListScrollsToItsEndAndStaysThereInTheNewLanguage) {
    Launch();
    Tap("Language/Selected value/Button");
    app.TurnWheelAt(app.CenterOf(app.Get("Language/Dropdown picker")), -20);
    app.Settle();
    app.TapText("Spanish");
    app.Settle();

    // The wheel is not turned again before the tap on Russian, so the reopened list has to show
    // that end by itself.
    Tap("Language/Selected value/Button");
    EXPECT_EQ(HighlightedIn("Language"), "Spanish");
    app.TapText("Russian");
    EXPECT_EQ(settings().language(), "ru");
}

TEST_F(Options, ADesktopChangesItsResolutionAndGoesFullScreen) {
    app.system.desktop = true;
    app.display.size = {1366, 768};
    Launch();
    EXPECT_EQ(app.TextOf("Resolution/Selected value"), "1366x768");
    // The picker shows the window's size even if no entry of its list is marked for it.
    EXPECT_EQ(HighlightedIn("Resolution"), "nothing");

    Tap("Full screen/Button");
    EXPECT_TRUE(app.display.isWindowFullScreen);
    EXPECT_TRUE(IsChecked("Full screen"));
    EXPECT_EQ(app.TextOf("Resolution/Selected value"), "1366x768") << "The size that the window takes when it leaves";

    // A full-screen window keeps the display's size, and takes the one chosen when it leaves.
    Tap("Language/Selected value/Button");
    Choose("Resolution", "1024x768");
    EXPECT_EQ(app.display.size, (PixelSize{1920, 1080}));
    EXPECT_TRUE(IsChecked("Full screen"));
    EXPECT_EQ(app.TextOf("Resolution/Selected value"), "1024x768");

    Tap("Language/Selected value/Button");
    Tap("Resolution/Selected value/Button");
    // French is an entry of the language list, so its absence shows that opening the resolution
    // list closed the other one.
    EXPECT_FALSE(app.Shows("French")) << "Both lists are open";
    Tap("Full screen/Button");
    EXPECT_FALSE(app.display.isWindowFullScreen);
    EXPECT_EQ(app.display.size, (PixelSize{1024, 768}));
    EXPECT_TRUE(app.Shows("1600x900")) << "The open list closed";
    EXPECT_EQ(HighlightedIn("Resolution"), "1024x768");
}

TEST_F(Options, ALongTitleMovesBothValuesAsideRatherThanShrinkingBelowTheOtherTitles) {
    app.system.desktop = true;
    // The first launch provides the settings store to write to. Relaunch then builds the menu in
    // Polish and opens the tab.
    player.Launch();
    AppDependencies::active().settingsStore.SaveLanguage("pl");
    Relaunch();

    const auto valueStart = [this](const std::string& picker) {
        return app.Get(picker + "/Selected value").worldBounds().origin.x;
    };
    const auto titleOf = [this](const std::string& row) {
        return app.All<Platform::Label>(&app.Get(row + "/Title")).at(0);
    };
    for (const std::string picker : {"Resolution", "Language"}) {
        SCOPED_TRACE(picker);
        const Platform::Label& title = *titleOf(picker);
        // The title of the music row is the measure: a picker's title may not be drawn smaller
        // than it, so the value has to make room.
        EXPECT_EQ(title.layout().fontSize, titleOf("Music")->layout().fontSize);
        EXPECT_LE(title.layout().bounds.max().x, title.width() + 0.5f);
        EXPECT_LE(title.node().worldBounds().max().x, valueStart(picker));
    }
    EXPECT_EQ(valueStart("Resolution"), valueStart("Language"));
}

TEST_F(Options, TheMenuTakesTheSizeThatTheWindowGotAndNotTheOneAskedFor) {
    app.system.desktop = true;
    // Grants at most 1600x860 whatever is asked: a request for 1920x1080 becomes min(1920, 1600)
    // by min(1080, 860).
    app.display.resizing = [](PixelSize asked) {
        return PixelSize{std::min(asked.width, 1600), std::min(asked.height, 860)};
    };
    app.display.refusesFullScreen = true;
    Launch();
    const auto isLaidOutFor = [](Vec2 size) {
        return MainMenuScreens::rootScreen()->view->node().worldBounds() == Rect{{}, size};
    };

    Choose("Resolution", "1920x1080");
    EXPECT_EQ(app.TextOf("Resolution/Selected value"), "1600x860");
    EXPECT_TRUE(isLaidOutFor({1600, 860}));

    Tap("Full screen/Button");
    // The display refuses full screen, yet the box keeps the player's choice while the menu stays
    // laid out for the size it has.
    EXPECT_TRUE(IsChecked("Full screen"));
    EXPECT_TRUE(isLaidOutFor({1600, 860}));
    Tap("Full screen/Button");
    EXPECT_FALSE(IsChecked("Full screen"));
}

/// A choice in the options, and what the menu shows once the window has answered it.
struct ScreenStep {
    // Empty for a step that taps the full screen box instead of choosing a size.
    std::optional<std::string> resolution;
    // The window's size after the step. In full screen it differs from shownResolution, which is
    // the size to return to.
    PixelSize screen;
    std::string shownResolution;
    bool isFullScreen;
};

// The parameter is the number of frames that the display takes to answer. Options already derives
// from testing::Test, so WithParamInterface adds the parameter without a second copy of that base.
class LateWindow : public Options, public testing::WithParamInterface<int> {
protected:
    void Expect(const ScreenStep& step) {
        EXPECT_EQ(app.display.size, step.screen);
        EXPECT_EQ(app.TextOf("Resolution/Selected value"), step.shownResolution);
        EXPECT_EQ(IsChecked("Full screen"), step.isFullScreen);
        const UIVarnel& root = *Objects::mainMenuScene.uiVarnel;
        // Bounds alone could also fit a menu that was laid out for another size and then
        // stretched, so the scale is checked as well.
        EXPECT_FLOAT_EQ(root.varnelScaler->scaleFactor(), VarnelSettings::preferredScaleFactor()) << "Drawn scaled";
        const Rect menu = MainMenuScreens::rootScreen()->view->node().worldBounds();
        EXPECT_THAT(menu.origin, IsAt(0, 0));
        EXPECT_THAT(menu.max(), IsAt(step.screen.width, step.screen.height));
    }
};

INSTANTIATE_TEST_SUITE_P(Options, LateWindow, testing::Values(0, 18), [](const auto& info) {
    return info.param == 0 ? std::string("AtOnce") : "After" + std::to_string(info.param) + "Frames";
});

TEST_P(LateWindow, TheMenuFollowsTheWindowWheneverItAnswersAndTheChoiceSurvivesARestart) {
    app.system.desktop = true;
    app.display.answerFrames = GetParam();
    Launch();
    // The steps build on one another. The third picks 1600x900 in full screen, where the window
    // stays at 1920x1080; the fourth leaves full screen, and the window takes that size.
    for (const ScreenStep& step : std::vector<ScreenStep>{{"1024x768", {1024, 768}, "1024x768", false},
                                                          {{}, {1920, 1080}, "1024x768", true},
                                                          {"1600x900", {1920, 1080}, "1600x900", true},
                                                          {{}, {1600, 900}, "1600x900", false},
                                                          {{}, {1920, 1080}, "1600x900", true}}) {
        SCOPED_TRACE(step.shownResolution + (step.isFullScreen ? " in full screen" : ""));
        step.resolution ? Choose("Resolution", *step.resolution) : Tap("Full screen/Button");
        Expect(step);
    }

    // The new window has a size that no step chose, so full screen and 1600x900 can come back only
    // from what was stored.
    app.display.OpenNewWindow({1280, 720});
    Relaunch();
    Expect({{}, {1920, 1080}, "1600x900", true});
    Tap("Full screen/Button");
    Expect({{}, {1600, 900}, "1600x900", false});
}

TEST_F(Options, AScreenSizeGivenAtTheStartWinsOverTheStoredResolution) {
    app.system.desktop = true;
    Launch();
    Choose("Resolution", "1024x768");
    EXPECT_EQ(app.display.size, (PixelSize{1024, 768}));

    app.display.OpenNewWindow({1280, 720});
    // With this flag the new window keeps its 1280x720, and the picker shows that size instead of
    // the stored 1024x768.
    app.system.screenSizeGiven = true;
    Relaunch();
    EXPECT_EQ(app.display.size, (PixelSize{1280, 720}));
    EXPECT_EQ(app.TextOf("Resolution/Selected value"), "1280x720");
}

TEST_F(Options, TheRulebookButtonOpensTheShippedPage) {
    Launch();
    player.Tap(Texts::UI::MainMenu::readRulebook);

    const std::string page = app.resourceFolder() + "/Rulebook/index.html";
    EXPECT_TRUE(std::filesystem::exists(page));
    EXPECT_THAT(app.system.openedLinks, testing::ElementsAre(FileLink(page)));
    // The ".." removes "bin", the space becomes %20, and é becomes its two UTF-8 bytes. The # has
    // to become %23, since it would otherwise begin the fragment of the link.
    EXPECT_EQ(FileLink("/opt/bin/../My #1/é.html"), "file:///opt/My%20%231/%C3%A9.html");
}

} // namespace
