#include "KorvelUtilities/BGEngine/Controllers/Audio/AudioPlayer.h"
#include "Support/App/TestScene.h"
#include "View/Scenes/GameScene/Controllers/TooltipDisplayer.h"
#include "View/Scenes/UIControls/ActionButton.h"

#include <gtest/gtest.h>

namespace {

class Buttons : public testing::Test, public TestScene {
protected:
    Buttons() {
        Node::Create("AudioPlayer").AddComponent<KorvelUtilities::BGEngine::AudioPlayer>();
        button->SetStyle(ActionButton::Style::WithText, ActionButton::ColorStyle::Blue);
        button->tapped().Subscribe(button, [this] { ++tapCount; });
    }

    void TapButton() { TapAt(CenterOf(button)); }
    int clickCount() const { return audio.CountOf(BundleAssets::Sound::click.path); }

    int tapCount = 0;
    ActionButton* button = UIObject::Create<ActionButton>(window, "Button", {230, 60});
};

TEST_F(Buttons, ATapSoundsOnceForAllSubscribersAndDoesNotBounce) {
    button->tapped().Subscribe(button, [this] { tapCount += 10; });
    TapButton();
    TapButton();
    EXPECT_EQ(tapCount, 11);
    RunFor(0.15);
    TapButton();
    EXPECT_EQ(tapCount, 22);
    EXPECT_EQ(clickCount(), 2);
}

TEST_F(Buttons, ATapUnderTheInputLockIsDroppedSilently) {
    InteractionState::RegisterUninterruptableProcedure(window);
    TapButton();
    InteractionState::UnregisterUninterruptableProcedure(window);
    TapButton();
    EXPECT_EQ(tapCount, 1);
    EXPECT_EQ(clickCount(), 1);
}

TEST_F(Buttons, ATapCountsOnlyOnAButtonThatIsShownWhenItIsPressedAndWhenItIsLetGo) {
    struct Case {
        std::string name;
        std::function<void()> beforePress;
        std::function<void()> beforeRelease;
        int taps;
    };
    const auto fade = [this](float alpha) { return [this, alpha] { button->varnelGroup->alpha = alpha; }; };
    const auto scale = [this](float scale) { return [this, scale] { window->node().SetScale(scale); }; };
    const auto lock = [this] { InteractionState::RegisterUninterruptableProcedure(window); };
    const auto unlock = [this] { InteractionState::UnregisterUninterruptableProcedure(window); };
    const auto nothing = [] {};
    for (const Case& tap : std::vector<Case>{
             {"shown", nothing, nothing, 1},
             {"faded out", fade(0), nothing, 0},
             {"fading in", fade(0.3f), nothing, 1},
             {"faded out while held", nothing, fade(0), 0},
             {"shown while held", fade(0), fade(1), 0},
             {"shrunk to nothing", scale(0.01f), nothing, 0},
             {"popping out", scale(0.6f), nothing, 1},
             {"pressed under the lock", lock, unlock, 0},
             {"locked while held", nothing, lock, 0},
         }) {
        SCOPED_TRACE(tap.name);
        tapCount = 0;
        tap.beforePress();
        PressAt(CenterOf(button));
        tap.beforeRelease();
        Release();
        EXPECT_EQ(tapCount, tap.taps);

        fade(1)();
        scale(1)();
        unlock();
        RunFor(0.2);
    }
}

TEST_F(Buttons, ADisabledButtonStaysDimAndDeafWhenItIsShownAgain) {
    button->SetEnabled(false);
    button->SetVisible(false);
    Settle();
    EXPECT_EQ(button->varnelGroup->alpha, 0);
    button->SetVisible(true);
    Settle();
    TapButton();
    EXPECT_EQ(button->varnelGroup->alpha, 0.5f);
    EXPECT_EQ(tapCount, 0);
}

TEST_F(Buttons, ATooltipShowsWhileItsButtonIsHeld) {
    TooltipDisplayer::tooltipWindow = root->AddWindow();
    button->button->SetTooltipData("Ends your turn", &button->node(), ReferencePoint::Top);
    PressAt(CenterOf(button));
    RunFor(0.8);
    ASSERT_TRUE(Shows("Ends your turn"));
    EXPECT_NEAR(Get("TooltipView").worldBounds().origin.y, button->node().worldBounds().max().y - 4, 0.01);
    Release();
    EXPECT_FALSE(Shows("Ends your turn"));
}

} // namespace
