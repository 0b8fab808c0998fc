/*
 * Drives a window's navigation controller through pushes, pops, replaced stacks and back-key
 * presses, and checks which screens remain and in what order they hear of it. Screens, completion
 * handlers and key subscriptions write to one event list, so a single comparison covers the order
 * across all of them. A test makes its requests, stops part way through a transition with RunFor
 * or lets everything end with Settle, and then reads the stack. The second fixture reuses the same
 * helpers on a window made as a popup queue, where a popup has to leave before the next one comes
 * up.
 */
#include "Support/App/TestScene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

// Holds the list by reference, so the screens of a test write to the fixture's one list in the
// order in which their hooks run.
class NamedScreen : public UIScreen {
public:
    NamedScreen(std::string screenName, Events& events) : name(std::move(screenName)), events_(events) {}

    void ViewWillBecomeFront() override { events_.push_back(name + " will come"); }
    void ViewDidBecomeFront() override { events_.push_back(name + " came"); }
    void ViewWillResignFront() override { events_.push_back(name + " will go"); }
    void ViewDidResignFront() override { events_.push_back(name + " went"); }

    std::string name;

private:
    Events& events_;
};

class Navigation : public testing::Test, public TestScene {
protected:
    // The bottom screen is a plain UIScreen: it writes no events and adds nothing to Stacked, so
    // expected lists begin with the first screen a test pushes itself.
    explicit Navigation(bool isPopupQueue = false) {
        window = root->AddWindow("Flow", isPopupQueue);
        stack().SetScreens({UIScreen::Create(window)});
    }

    INavigationController& stack() { return *window->navigationController; }
    Ref<UIScreen> Screen(std::string name) { return UIScreen::Create<NamedScreen>(window, std::move(name), events); }
    // The handler keeps its own copy of the text but only a pointer to the fixture, whose list it
    // writes to when it runs.
    std::function<void()> Note(std::string text) {
        return [this, text] { events.push_back(text); };
    }

    /// Notes each back-key press that reaches the screen, and closes it when asked to.
    Ref<UIScreen> Listening(std::string name, bool closesOnBack = false) {
        const auto screen = Screen(name);
        screen->backKeyTapped().Subscribe(screen.get(), [this, screen, name, closesOnBack] {
            // Noted before the close, so the press stands ahead of whatever the closing itself
            // adds to the list.
            events.push_back(name + " back");
            if (closesOnBack) {
                screen->Close();
            }
        });
        return screen;
    }

    /// Past the key's 0.3 s of deafness.
    void PressBack(double secondsAfter = 0.4) {
        PressKey(Key::Escape);
        RunFor(secondsAfter);
    }

    // Keeps the order of the presses. The space in the suffix belongs to the pattern: "A back"
    // passes, while hook entries such as "A went" are left out.
    std::vector<std::string> BackPresses() const {
        std::vector<std::string> presses;
        std::ranges::copy_if(events, std::back_inserter(presses),
                             [](const std::string& event) { return event.ends_with(" back"); });
        return presses;
    }

    /// The names above the plain bottom screen.
    std::string Stacked() {
        std::string names;
        // Runs from the bottom screen to the top one, so bottom, A, B gives "AB" and a stack with
        // only the bottom screen gives an empty string.
        for (UIScreen* screen : stack().navigationStack()) {
            const auto* named = dynamic_cast<NamedScreen*>(screen);
            names += named ? named->name : "";
        }
        return names;
    }

    Events events;
};

TEST_F(Navigation, ARequestWaitsForTheRunningTransitionAndItsHooks) {
    const auto first = Screen("A");
    stack().PushScreen(first, true, nullptr, Note("handler"));
    // Requested while A is still coming in, so B stays off the stack until that transition and its
    // hooks are through.
    stack().PushScreen(Screen("B"));

    RunFor(0.15);
    EXPECT_EQ(Stacked(), "A");
    EXPECT_FALSE(first->interactable());
    // An alpha strictly between 0 and 1 shows that the fade is really under way, so the two checks
    // above do look at the middle of the transition.
    EXPECT_THAT(first->view->varnelGroup->alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));

    Settle();
    // The completion handler runs between the two hooks of the screen it brings in. In the second
    // push the leaving screen hears each step before the coming one.
    EXPECT_THAT(events,
                ElementsAre("A will come", "handler", "A came", "A will go", "B will come", "A went", "B came"));
    EXPECT_TRUE(first->interactable());
}

TEST_F(Navigation, ARequestFromACompletionHandlerGoesBehindThoseThatWait) {
    // C is requested when A's transition ends, and by then B is already waiting. A controller that
    // ran such a request at once would give "ACB".
    stack().PushScreen(Screen("A"), true, nullptr, [this] { stack().PushScreen(Screen("C")); });
    stack().PushScreen(Screen("B"));
    Settle();
    EXPECT_EQ(Stacked(), "ABC");
}

TEST_F(Navigation, AQueuedRequestNeverStartsDuringANestedTransition) {
    // Without animation the push ends inside the call, so the handler runs before PushScreen
    // returns. It starts B's animated push, and C has to wait for that one: "AB" right after the
    // call, "ABC" once all has settled.
    stack().PushScreen(Screen("A"), false, nullptr, [this] {
        stack().PushScreen(Screen("B"));
        stack().PushScreen(Screen("C"));
    });
    EXPECT_EQ(Stacked(), "AB");
    Settle();
    EXPECT_EQ(Stacked(), "ABC");
}

TEST_F(Navigation, APopWithNothingToPopRunsItsHandlerAndLetsTheQueueGoOn) {
    const auto gone = Screen("A");
    stack().PushScreen(gone);
    stack().PopScreen();
    // A is already on its way out by the pop before, so this pop finds only the bottom screen, and
    // the next one names a screen that has left the stack. Both must still run their handlers and
    // finish, or B's push behind them would never start.
    stack().PopScreen(true, nullptr, Note("spare pop"));
    stack().PopToScreen(gone, true, nullptr, Note("pop to nothing"));
    stack().PushScreen(Screen("B"));
    Settle();

    EXPECT_THAT(events, testing::IsSupersetOf({"spare pop", "pop to nothing"}));
    EXPECT_EQ(Stacked(), "B");
    EXPECT_EQ(stack().navigationStack().size(), 2U);
    // The reference turns false by itself once its screen is destroyed.
    EXPECT_FALSE(gone);
}

TEST_F(Navigation, AScreenClosedBeforeItsPushComesUpNeverShows) {
    stack().PushScreen(Screen("A"));
    const auto closed = Screen("B");
    stack().PushScreen(closed);
    // B's push still waits behind A's. The close must cancel it without running B's hooks, destroy
    // the screen and yet call the handler.
    closed->Close(Note("closed"));
    Settle();

    EXPECT_EQ(Stacked(), "A");
    EXPECT_FALSE(closed);
    EXPECT_THAT(events, ElementsAre("A will come", "A came", "closed"));
}

TEST_F(Navigation, PoppingPastAScreenHidesItAndThenDestroysItWithItsPresenter) {
    struct Presenter : Referable {};
    const auto middle = Screen("A");
    const Ref<Presenter> presenter = middle->CreatePresenter<Presenter>();
    stack().PushScreen(middle, false);
    stack().PushScreen(Screen("B"), false);

    // The stack is bottom, A, B. A is no longer visible 0.1 s into the pop, but it still exists
    // then; it and its presenter go when the transition has ended, which leaves one child in the
    // window.
    stack().PopToRoot();
    RunFor(0.1);
    EXPECT_FALSE(middle->viewVarnel->isEnabled);

    Settle();
    EXPECT_FALSE(presenter);
    EXPECT_EQ(window->node().children().size(), 1U);
}

TEST_F(Navigation, SetScreensPushesPopsOrJustReplaces) {
    const auto a = Screen("A");
    const auto b = Screen("B");
    const auto c = Screen("C");
    // The new top screen decides the kind of change. A is not on the stack yet, so this is a push,
    // and B is slipped in below it.
    stack().SetScreens({b, a});
    EXPECT_EQ(stack().currentTransition().value().operation, TransitionOperation::Push);
    Settle();
    EXPECT_EQ(Stacked(), "BA");
    EXPECT_LT(b->view->node().siblingIndex(), a->view->node().siblingIndex());

    // B is already on the stack under A, so bringing it to the top counts as a pop, although C
    // below it is new.
    stack().SetScreens({c, b});
    EXPECT_EQ(stack().currentTransition().value().operation, TransitionOperation::Pop);
    Settle();
    EXPECT_EQ(Stacked(), "CB");
    EXPECT_TRUE(c->view->isActive());

    // B is on top already, so no transition runs and C is dropped at once.
    stack().SetScreens({b});
    EXPECT_FALSE(stack().isInTransition());
    EXPECT_EQ(Stacked(), "B");
}

TEST_F(Navigation, AnAnimatorThatThrowsDoesNotBlockTheWindow) {
    struct Broken : ITransitionAnimator {
        void AnimateTransition(const TransitionContext&) override { throw std::runtime_error("broken animator"); }
    };
    AllowError("broken animator");
    stack().PushScreen(Screen("A"), true, std::make_shared<Broken>());
    stack().PushScreen(Screen("B"), false);
    // No Settle comes before this check: A's push must have ended inside its call in spite of the
    // exception, or B's push would still be waiting.
    EXPECT_EQ(Stacked(), "AB");
}

TEST_F(Navigation, ClearingTheWindowsInMidTransitionStartsAfresh) {
    stack().PushScreen(Screen("A"), true, nullptr, Note("handler"));
    RunFor(0.1);
    root->ClearWindows();
    Settle();

    // Neither the handler nor "A came" may follow, for the transition ends with its window.
    EXPECT_THAT(events, ElementsAre("A will come"));
    // Each call adds a window. The first takes order 0 and the second is named "Window 1", so the
    // numbering has begun again at zero, and the root holds these two alone.
    EXPECT_EQ(root->AddWindow()->contentVarnel->sortingOrder, 0);
    EXPECT_EQ(root->AddWindow()->node().name, "Window 1");
    EXPECT_EQ(root->node().children().size(), 2U);
}

TEST_F(Navigation, TheBackKeyBelongsToTheScreenInFrontOfItsWindow) {
    const auto first = Listening("A");
    stack().PushScreen(first);
    stack().PushScreen(Listening("B"));
    // A is only 0.1 s into its push here and B waits, yet A already has the key. After Settle the
    // next press goes to B.
    RunFor(0.1);
    PressBack();
    Settle();
    PressBack();

    // The leaving screen is still the upper one until its pop has ended.
    stack().PopScreen();
    RunFor(0.1);
    PressBack();
    Settle();
    PressBack();

    // A front of a later window has the key, and a screen that merely stays on top of its own does not take it back.
    UIWindow* popups = root->AddWindow("Popups");
    popups->navigationController->SetScreens({UIScreen::Create(popups)});
    auto* popup = UIScreen::Create<NamedScreen>(popups, "P", events);
    popup->backKeyTapped().Subscribe(popup, Note("P back"));
    popups->navigationController->PushScreen(popup);
    // The list equals the present stack, so A stays on top of its window without coming to the
    // front anew.
    stack().SetScreens({stack().navigationStack().front(), first});
    Settle();
    PressBack();

    EXPECT_THAT(BackPresses(), ElementsAre("A back", "B back", "B back", "A back", "P back"));
}

class PopupQueue : public Navigation {
protected:
    PopupQueue() : Navigation(/*isPopupQueue=*/true) {}

    // Pops the popup in front, waits until the next one has come up and returns its name, or an
    // empty string when only the bottom screen is left.
    std::string AfterPop() {
        stack().PopScreen();
        Settle();
        return Stacked();
    }
};

TEST_F(PopupQueue, ShowsPopupsOneAfterAnother) {
    for (const char* name : {"A", "B", "C"}) {
        stack().PushScreen(Screen(name));
    }
    Settle();
    EXPECT_EQ(Stacked(), "A");
    EXPECT_EQ(AfterPop(), "B");

    // D is requested from the handler of the pop while C still waits, and it comes up before C.
    stack().PopScreen(true, nullptr, [this] { stack().PushScreen(Screen("D")); });
    Settle();
    EXPECT_EQ(Stacked(), "D");
    EXPECT_EQ(AfterPop(), "C");
    EXPECT_EQ(AfterPop(), "");
}

TEST_F(PopupQueue, APopupDismissedWhileItWaitsNeverShowsAndLeavesTheWindowFree) {
    const std::vector<std::pair<std::string, std::function<void(UIScreen&)>>> dismissals{
        {"closed", [](UIScreen& popup) { popup.Close(); }},
        {"popped through", [](UIScreen& popup) { popup.window->navigationController->PopThroughScreen(&popup); }},
        {"destroyed", [](UIScreen& popup) { popup.view->node().Destroy(); }},
    };
    // Three ways of dismissal at two moments make six rounds on the same window, so each round has
    // to end with only the bottom screen left.
    for (const auto& [way, dismiss] : dismissals) {
        for (const bool duringThePopAbove : {false, true}) {
            SCOPED_TRACE(way + (duringThePopAbove ? " during the pop above" : " before it"));
            stack().PushScreen(Screen("A"));
            const auto dismissed = Screen("B");
            stack().PushScreen(dismissed);
            stack().PushScreen(Screen("C"));
            Settle();
            if (duringThePopAbove) {
                stack().PopScreen();
                // The pop of A is under way and B is next in line; a dismissal at this moment must
                // still pass the turn to C.
                RunFor(0.1);
                dismiss(*dismissed);
            } else {
                dismiss(*dismissed);
                stack().PopScreen();
            }
            Settle();

            EXPECT_EQ(Stacked(), "C");
            EXPECT_FALSE(dismissed);
            EXPECT_EQ(AfterPop(), "");
            // A fresh popup after each round shows that the dismissed one has not left the queue
            // stuck.
            stack().PushScreen(Screen("D"));
            Settle();
            EXPECT_EQ(Stacked(), "D");
            EXPECT_EQ(AfterPop(), "");
        }
    }
    // The list is not cleared between rounds, so this covers all six of them.
    EXPECT_THAT(events, testing::Not(testing::Contains("B will come")));
}

TEST_F(PopupQueue, TheBackKeyClosesThePopupOnScreenAndNeverOneThatWaits) {
    stack().PushScreen(Listening("A", /*closesOnBack=*/true));
    stack().PushScreen(Listening("B", /*closesOnBack=*/true));
    Settle();

    // B listens from the moment it is made, so a press that also reached waiting popups would note
    // "B back" here too and close B before its turn.
    PressBack();
    Settle();
    EXPECT_EQ(Stacked(), "B");
    PressBack();
    Settle();
    EXPECT_EQ(Stacked(), "");
    EXPECT_THAT(BackPresses(), ElementsAre("A back", "B back"));
}

TEST_F(PopupQueue, PopToRootDestroysThePopupsThatWait) {
    stack().PushScreen(Screen("A"));
    const auto waiting = Screen("B");
    stack().PushScreen(waiting);
    // B was never on the stack, so it has to be destroyed out of the queue, while A leaves as a
    // popup already requested.
    stack().PopToRoot();
    Settle();
    EXPECT_EQ(Stacked(), "");
    EXPECT_FALSE(waiting);
}

} // namespace
