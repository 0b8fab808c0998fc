/*
 * Checks which taps, keys, drags and timeouts make a popup or a banner answer, and that one answer
 * is all it gives. A helper puts the screen on the window, sets it up, empties the list of answers
 * and subscribes to the first one. The test then sends input and compares the list. A confirmation
 * answers with the button chosen, a banner with whether its button was tapped.
 */
#include "Support/App/TestScene.h"
#include "View/Scenes/Components/Notification/NotificationScreen.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ConfirmActionPopupButtonType;

class Popups : public testing::Test {
protected:
    // Replaces the screens on the window, so a test can show several in turn, and settles so that
    // the new one is in place before it gets input.
    template <class Screen>
    Screen* Show() {
        auto* screen = UIScreen::Create<Screen>(scene.window);
        scene.window->navigationController->SetScreens({screen});
        scene.Settle();
        return screen;
    }

    // The argument is the answer that a tap outside or the back key gives. Without a value, both
    // do nothing.
    ConfirmActionPopupScreen* Ask(std::optional<ConfirmActionPopupButtonType> whenDismissed) {
        auto* popup = Show<ConfirmActionPopupScreen>();
        popup->SetUp("Leave", "Really?", ConfirmActionPopupScreen::PopupType::InGame, {Cancel, Abandon});
        answers.clear();
        popup->FirstAnswer(whenDismissed).Subscribe(popup, [this](auto answer) { answers.push_back(answer); });
        return popup;
    }

    void ShowBanner() {
        auto* banner = Show<NotificationScreen>();
        banner->SetUp(GameNotification::YourTurn);
        bannerAnswers.clear();
        // The end is a point on the engine's clock, not a duration. It is taken after the screen
        // has settled, so the settling does not shorten the banner's time.
        const double endsAt = Platform::Engine::Current().now() + NotificationScreen::secondsUntilAutoRemoved;
        banner->FirstAnswer(endsAt).Subscribe(banner, [this](bool wasTapped) { bannerAnswers.push_back(wasTapped); });
    }

    static constexpr Vec2 corner{10, 10};

    std::vector<ConfirmActionPopupButtonType> answers;
    std::vector<bool> bannerAnswers;
    TestScene scene;
};

TEST_F(Popups, AConfirmationTakesOnlyItsFirstAnswer) {
    Ask(Cancel);
    scene.TapText("Abandon");
    scene.RunFor(0.5);
    // Tries the other ways to answer: the second button, a tap outside and the back key.
    scene.TapText("Cancel");
    scene.TapAt(corner);
    scene.PressKey(Key::Escape);
    EXPECT_THAT(answers, ElementsAre(Abandon));
}

TEST_F(Popups, ATapOutsideAndTheBackKeyDismissOnlyAPopupThatAllowsIt) {
    auto* popup = Ask(Cancel);
    // The description lies inside the popup, so tapping it is no dismissal.
    scene.TapAt(scene.CenterOf(popup->descriptionText));
    EXPECT_THAT(answers, IsEmpty());
    scene.TapAt(corner);
    EXPECT_THAT(answers, ElementsAre(Cancel));

    Ask(Cancel);
    scene.PressKey(Key::Escape);
    EXPECT_THAT(answers, ElementsAre(Cancel));

    Ask(std::nullopt);
    scene.TapAt(corner);
    scene.PressKey(Key::Escape);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Popups, TheBackKeyDismissesTheConfirmationOnScreenAndNotTheOneQueuedBehindIt) {
    UIWindow* queue = scene.root->AddWindow("Popups", /*isPopupQueue=*/true);
    // An empty screen forms the base of the queue, and the popups are pushed on top of it.
    queue->navigationController->SetScreens({UIScreen::Create(queue)});
    std::vector<std::string> dismissed;
    for (const std::string title : {"First", "Second"}) {
        auto* popup = UIScreen::Create<ConfirmActionPopupScreen>(queue);
        popup->SetUp(title, "Really?", ConfirmActionPopupScreen::PopupType::InGame, {Cancel, Abandon});
        // Each popup closes itself when answered, which lets the next one come up. The title is
        // captured by value because the loop variable is gone by then.
        popup->FirstAnswer(Cancel).Subscribe(popup, [&dismissed, popup, title] {
            dismissed.push_back(title);
            popup->Close();
        });
        queue->navigationController->PushScreen(popup);
    }
    scene.Settle();

    scene.PressKey(Key::Escape);
    scene.Settle();
    // Although "Second" was pushed last, the first key press must reach "First" alone.
    EXPECT_THAT(dismissed, ElementsAre("First"));
    EXPECT_TRUE(scene.Shows("Second"));
    scene.PressKey(Key::Escape);
    scene.Settle();
    EXPECT_THAT(dismissed, ElementsAre("First", "Second"));
    EXPECT_FALSE(scene.Shows("Second"));
}

TEST_F(Popups, OnlyTheButtonOfABannerAsksForItsAction) {
    ShowBanner();
    scene.TapText("Play");
    // Longer than the banner's life, so a timeout after the tap would show up as a second answer.
    scene.RunFor(6);
    EXPECT_THAT(bannerAnswers, ElementsAre(true));

    ShowBanner();
    const Vec2 text = scene.CenterOf(scene.Get("Notification/Description"));
    // A drag towards smaller y is ignored, while the same distance the other way dismisses the
    // banner.
    scene.Drag(text, text - Vec2(0, 40));
    EXPECT_THAT(bannerAnswers, IsEmpty());
    scene.Drag(text, text + Vec2(0, 40));
    EXPECT_THAT(bannerAnswers, ElementsAre(false));

    ShowBanner();
    // 4.9 seconds and then 0.2 more enclose the timeout: silent before, one false after.
    scene.RunFor(4.9);
    EXPECT_THAT(bannerAnswers, IsEmpty());
    scene.RunFor(0.2);
    EXPECT_THAT(bannerAnswers, ElementsAre(false));
}

} // namespace
