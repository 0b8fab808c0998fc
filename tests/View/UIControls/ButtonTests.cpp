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
