/*
 * Exercises the main menu's root screen: its column of options, the tabs that take the column's
 * place, the easel that opens the sandbox, and the popups above them. Most steps go through taps
 * and keys, but some call the scene director directly to reach a state without its button. Screens
 * live on navigation stacks, one for the flow window and one for the popup window, and the tests
 * judge what is open by the stack sizes. Settling lets animations finish; tests about a moment in
 * the middle of one run a few frames instead.
 */
#include "Platform/Scene/SceneManager.h"
#include "Support/App/MenuTest.h"
#include "View/Scenes/MainMenuScene/Controls/PaintingCreatorStandView.h"
#include "View/Scenes/MainMenuScene/MoreGames/KorvelGameView.h"
#include "View/Scenes/MainMenuScene/Root/MainMenuTabFactory.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

#include <gmock/gmock.h>

namespace {

using enum MainMenuRootOption;
using testing::Contains;
using testing::Not;

class RootMenu : public MenuTest {
protected:
    bool showsEasel() { return app.Find("Painting Creator Stand") != nullptr; }
    // The popup stack keeps one screen at its bottom even when nothing is shown, hence the minus
    // one. The stack must not be empty, as the unsigned result would wrap around.
    std::size_t popupCount() { return director().popupWindow->navigationController->navigationStack().size() - 1; }
};

TEST_F(RootMenu, NothingTakesATapOnTheFirstStartUntilTheMenuHasAppeared) {
    app.Launch();
    // The menu counts as there once the scene it replaces has been unloaded too.
    const auto hasAppeared = [this] {
        return app.sceneName() == "mainMenu" && app.engine().scenes().loaded().size() == 1;
    };
    // Looks the button up anew on each call. The root screen can be asked for only after the
    // director has become active, which the next step waits for.
    const auto easel = [] { return &MainMenuScreens::rootScreen()->paintingCreatorStandView->button->node(); };
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(MainMenuSceneDirector::active); }));

    // Each control in turn, as soon as it is there, until the easel pops out; that is held until the menu is still.
    for (std::size_t tap = 0; !easel()->isActiveInHierarchy(); ++tap) {
        const auto buttons = app.All<FilteredButton>();
        // Goes round the buttons that exist at that moment: with 5 of them, tap 7 hits index 2.
        // While there are none, a frame is run, which also avoids a remainder by zero.
        buttons.empty() ? app.RunFrame() : app.TapAt(app.CenterOf(buttons[tap % buttons.size()]));
    }
    // The press begins before the menu has appeared and ends after it, so the release must not
    // count as a tap either.
    app.PressAt(app.CenterOf(easel()));
    ASSERT_TRUE(app.RunUntil(hasAppeared));
    app.Release();
    app.Settle();

    EXPECT_FALSE(MainMenuScreens::rootScreen()->openedTab());
    EXPECT_EQ(director().flowWindow->navigationController->navigationStack().size(), 1U) << "The sandbox opened";
    EXPECT_EQ(popupCount(), 0U);
    EXPECT_TRUE(app.system.openedLinks.empty());
    // The same easel opens the sandbox now, which shows that the earlier taps were held off by the
    // timing and not by a wrong position.
    app.Tap(*easel());
    app.Settle();
    EXPECT_EQ(director().flowWindow->navigationController->navigationStack().size(), 2U);
}

TEST_F(RootMenu, ATabTakesThePlaceOfTheOptionsUntilItsBackButtonIsTapped) {
    app.display.lowInsets.x = 60;
    player.Launch();
    EXPECT_FALSE(app.Shows("Resume"));
    // While no tab is open, the back button waits beyond the left edge. With one open, it stands
    // at the inset of 60 and the column of options has moved out past x 1280 on the right.
    EXPECT_LT(app.Get("Back To Main Menu").worldBounds().max().x, 0);

    player.OpenTab(Options);
    EXPECT_NEAR(app.Get("Back To Main Menu").worldBounds().origin.x, 60, 0.5);
    EXPECT_FALSE(showsEasel());
    EXPECT_GT(app.Get("ButtonsContainer/Background").worldBounds().origin.x, 1280);

    // Escape does not close a tab; only the back button does.
    app.PressKey(Key::Escape);
    app.Settle();
    EXPECT_EQ(MainMenuScreens::rootScreen()->openedTab(), Options);

    player.CloseTab();
    EXPECT_FALSE(app.Find("OptionsMainMenuTabView"));
    EXPECT_TRUE(showsEasel());
    EXPECT_TRUE(app.Shows("Options"));
}

TEST_F(RootMenu, ATabReopenedWhileItSlidesAwayStaysOpen) {
    player.Launch();
    Node* optionsButton = app.FindText("Options");
    player.OpenTab(Options);
    app.Tap("Back To Main Menu");
    // Waits for the short span in which the option is back on screen and can be tapped while the
    // old tab still exists. The next assertion makes sure that this span was really met.
    ASSERT_TRUE(app.RunUntil([&] { return app.CenterOf(optionsButton).x < 1280 && app.CanTap(optionsButton); }));
    ASSERT_TRUE(app.Find("OptionsMainMenuTabView")) << "The tab has already gone";
    app.Tap(optionsButton);
    app.Settle();

    EXPECT_TRUE(app.Find("OptionsMainMenuTabView"));
    EXPECT_FALSE(showsEasel());
}

TEST_F(RootMenu, AGameThatArrivesBehindAnOpenTabIsOfferedWhenTheTabHasClosed) {
    player.Launch();
    player.OpenTab(Options);
    player.StoreLocalGame({"Ada", "Bea"});
    app.RunFor(1);
    // The column is not changed behind an open tab; the new option joins it, at the top, once the
    // tab has closed.
    EXPECT_THAT(player.ListedOptions(), Not(Contains("Resume")));

    player.CloseTab();
    EXPECT_EQ(player.ListedOptions().front(), "Resume");
}

TEST_F(RootMenu, AGameThatArrivesDuringTheIntroFindsItsPlaceInTheColumn) {
    app.Launch();
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(MainMenuSceneDirector::active); }));
    player.StoreLocalGame({"Ada", "Bea"});
    // The menu is still coming in at this point, so no option is listed yet.
    app.RunFor(0.5);
    EXPECT_THAT(player.ListedOptions(), testing::IsEmpty());

    player.WaitForMenu();
    EXPECT_EQ(player.ListedOptions().front(), "Resume");
    // A late option that overlapped its neighbours would leave one of them impossible to tap.
    for (Node* button : app.FindAll("ButtonsContainer/Option")) {
        EXPECT_TRUE(app.CanTap(button)) << app.TextOf(button);
    }
}

TEST_F(RootMenu, AnotherLanguageRebuildsTheMenuWhichStillOpensGames) {
    player.Launch();
    player.StoreLocalGame({"Ada", "Bea"});
    player.OpenTab(Options);
    director().ChangeLanguage({.name = "Deutsch", .code = "de"}, /*shouldOpenLanguagePicker=*/false, {});
    // In each frame of the rebuild there has to be exactly one tab: neither a gap without one nor
    // the old beside the new.
    for (int frame = 0; frame < 3; ++frame) {
        app.RunFrame();
        EXPECT_EQ(app.All<RootMainMenuTabView>().size(), 1u) << "in frame " << frame;
    }
    app.Settle();
    EXPECT_TRUE(app.Shows("Optionen"));

    player.CloseTab();
    player.Resume();
}

TEST_F(RootMenu, QuitAsksFirst) {
    player.Launch();
    director().RootOptionSelectedInteraction(Quit);
    app.Settle();
    EXPECT_TRUE(app.Shows("Are you sure you want to quit?"));
    EXPECT_FALSE(MainMenuScreens::rootScreen()->openedTab());
    player.Tap(Texts::UI::Button::cancel);
    EXPECT_EQ(popupCount(), 0u);
    EXPECT_FALSE(app.system.hasQuit);

    director().RootOptionSelectedInteraction(Quit);
    app.Settle();
    app.Tap("PopupWindow/Button");
    EXPECT_TRUE(app.system.hasQuit);
}

// Whichever frame of the change the key falls in, it closes the question for good.
TEST_F(RootMenu, AKeyPressedAsTheWindowChangesShapeActsOnWhatStays) {
    player.Launch();
    const Platform::PixelSize shapes[] = {{2000, 800}, {1280, 720}};
    for (int frames = 0; frames < 4; ++frames) {
        SCOPED_TRACE(frames);
        director().RootOptionSelectedInteraction(Quit);
        app.Settle();
        ASSERT_EQ(popupCount(), 1u);
        // Shapes alternate so that every pass brings a real change: passes 0 and 2 take the wide
        // one, passes 1 and 3 go back. The pass number is also the count of frames between the
        // change and the key.
        app.display.ReportWindowSize(shapes[frames % 2]);
        app.RunFrames(frames);
        app.PressKey(Key::Escape);
        app.Settle();
        EXPECT_EQ(popupCount(), 0u);
    }
}

TEST_F(RootMenu, APopupTakesOnlyItsFirstAnswer) {
    player.Launch();
    int confirmations = 0;
    director().EnterMaxNumberOfActiveGamesInteraction();
    director().StartLocalGameWithConfirmationInteraction([&confirmations] { ++confirmations; });
    app.Settle();

    UIScreen* question = director().popupWindow->navigationController->topScreen();
    app.TapText("Abandon");
    // The answer has already begun to close the question. This second close comes before anything
    // settles and must neither confirm again nor take the alert beneath along.
    question->Close();
    app.Settle();
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(popupCount(), 1u);

    app.PressKey(Key::Escape);
    app.Settle();
    EXPECT_EQ(popupCount(), 0u);
}

TEST_F(RootMenu, AScreenThatClosesUnderAnotherTakesThatOneAlong) {
    player.Launch();
    director().ShowAlert("Bottom", {});
    director().ShowAlert("Middle", {});
    director().ShowAlert("Top", {});
    app.Settle();

    // Index 0 is the screen that always stays, so 2 is the middle alert. Its closing removes the
    // top one too, and the key pressed in the same moment must not reach the bottom one.
    director().popupWindow->navigationController->navigationStack().at(2)->Close();
    app.PressKey(Key::Escape);
    app.Settle();
    EXPECT_EQ(popupCount(), 1u);
    EXPECT_TRUE(app.Shows("Bottom"));
}

TEST_F(RootMenu, MoreGamesIsNotListedButOpensAStorePageForEachButton) {
    player.Launch();
    EXPECT_THAT(player.ListedOptions(), Not(Contains("More Games")));

    // Built directly under the root view, because no option in the column leads to this tab.
    MainMenuTabFactory::CreateTab(MoreGames, MainMenuScreens::rootScreen()->view);
    EXPECT_TRUE(app.Shows("More Games"));
    for (const KorvelGameView* tile : app.All<KorvelGameView>()) {
        app.Tap(tile->appStoreButton);
        app.Tap(tile->playStoreButton);
    }
    // Four links are two tiles with two store buttons each.
    EXPECT_EQ(app.system.openedLinks.size(), 4u);
}

} // namespace
