/*
 * Plays the tutorial and checks its popups, their arrows and the computer's first move, also when
 * a card is closed early, a question comes in between or the window changes shape. The fixture
 * opens the tutorial in its constructor, so its tests begin with the first popup showing.
 * FollowTutorial plays it through and hands each popup to a callback, while ReadPopups and the
 * card methods let a test stop at a chosen step. The last test plays nothing: it fills one popup
 * with each step in each language and measures it.
 */
#include "Support/App/TutorialPlayer.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Tutorial/TutorialPopupScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

// Names for the second half of the pairs below, which is compared with whether the arrow is
// active.
constexpr bool withArrow = true;
constexpr bool withoutArrow = false;

class Tutorial : public testing::Test {
protected:
    Tutorial() { player.OpenTutorial(); }

    TestApp app;
    TutorialPlayer player{app};
};

TEST_F(Tutorial, ShowsItsFifteenStepsInOrderAndThenGoesOnAsAnOrdinaryGame) {
    EXPECT_FALSE(app.CanTap(GameScreens::MarketArtCardViewAtColumn(0)->artCardView)) << "beside the popup";

    std::vector<std::pair<std::string, bool>> shown;
    // The callback only takes notes; the playing is done by FollowTutorial.
    player.FollowTutorial([&](const TutorialPopupScreen& popup) {
        shown.emplace_back(popup.titleText->visibleText(), popup.arrowImage->isActive());
    });

    // Order and number must match exactly, so a step that is skipped, repeated or added fails
    // here. Two different steps share the title Create Painting. For the token step only the end
    // of the title is fixed.
    EXPECT_THAT(shown, ElementsAre(Pair("Welcome to Varnel", withoutArrow), Pair("Take a Card", withArrow),
                                   Pair("Elements of Design", withArrow), Pair("Colors of Design", withArrow),
                                   Pair(EndsWith("Inspiration Token"), withArrow), Pair("Scoring Cards", withArrow),
                                   Pair("Create Painting", withArrow), Pair("Add Cards to Painting", withArrow),
                                   Pair("Create Painting", withArrow), Pair("Score Painting", withArrow),
                                   Pair("Silver Ribbon", withoutArrow), Pair("Complete Painting", withArrow),
                                   Pair("Painting Completed", withoutArrow), Pair("Undo Action", withArrow),
                                   Pair("Tutorial Completed", withoutArrow)));

    // The turn no longer ends by itself, and can be taken back.
    player.TakeCard(1);
    player.ResetTurn();
    // The hand is empty again after the reset, since the tutorial's cards have gone into the
    // painting.
    EXPECT_TRUE(player.state().ArtCardsForPlayer(player.presentedPlayer()).empty());
    player.TakeCard(0);
    player.EndTurn();
    EXPECT_EQ(player.popup(), nullptr);
    player.ExpectScreenMatchesState();
}

TEST_F(Tutorial, TheComputerOpensByLeavingTokensToExplain) {
    player.ReadPopups();
    player.OpenMarketCard(0);
    player.ReadPopups();
    player.BeginTakingOpenCard();
    player.WaitUntilIdle();

    std::vector<int> tokens;
    for (const MarketSlotState& slot : player.state().MarketSlotStatesForRow(0)) {
        tokens.push_back(slot.inspirationTokens);
    }
    // The player's card from column 0 leaves no tokens behind. The computer then takes the third
    // card and leaves one token on each of the two it passes, which the next popup can point at.
    EXPECT_THAT(tokens, ElementsAre(1, 1, 0, 0, 0));
    EXPECT_EQ(player.state().playerOnTurn(), player.presentedPlayer());
}

TEST_F(Tutorial, AStepWhoseTargetHasBeenClosedShowsWithoutItsArrow) {
    player.ReadPopups();
    player.OpenMarketCard(0);

    // Between two popups there is a moment in which the card can be closed.
    app.Tap(player.popup()->button);
    ActionButton* close = GameScreens::expandedMarketCardScreen()->xButton;
    // The button can be tapped for a moment between two popups, so the test watches for it, for at
    // most one second, and taps at once.
    ASSERT_TRUE(app.RunUntil([&] { return app.CanTap(close); }, 1));
    app.Tap(close);
    player.WaitUntilIdle();

    ASSERT_NE(player.popup(), nullptr);
    // The step still comes although its card is closed. Having nothing to point at, it appears
    // without an arrow.
    EXPECT_EQ(player.popup()->titleText->visibleText(), "Colors of Design");
    EXPECT_FALSE(player.popup()->arrowImage->isActive());

    player.ReadPopups();
    // Taking a card afterwards brings the tutorial back on course, at the step about tokens.
    player.TakeCard(0);
    EXPECT_TRUE(app.ShowsTextContaining("Inspiration Token"));
}

TEST_F(Tutorial, TheCardThatThePopupsExplainStaysBesideThemInANewShapeAndCanThenBeTaken) {
    player.ReadPopups();
    player.OpenMarketCard(0);
    // Aside, wholly left of the middle, where a card opened at this size would stand.
    const auto expectCardBesidePopup = [this] {
        // Looked up on each call, because a window of a new shape may bring a new screen.
        const ExpandedMarketCardScreen& screen = *GameScreens::expandedMarketCardScreen();
        const Rect card = screen.cardView->node().worldBounds();
        // The right edge of the card has to lie left of the popup's left edge, so that the two do
        // not overlap.
        EXPECT_LT(card.max().x, player.popup()->contentContainer->node().worldBounds().origin.x);
        EXPECT_LT(card.max().x, screen.view->node().worldBounds().center().x);
    };
    app.display.ReportWindowSize({1024, 768});
    app.Settle();
    EXPECT_EQ(player.popup()->titleText->visibleText(), "Elements of Design");
    expectCardBesidePopup();

    app.Tap(player.popup()->button);
    player.WaitUntilIdle();
    // The second shape arrives one popup later, so keeping the card aside has to work for a board
    // that has already been laid out again once.
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    EXPECT_EQ(player.popup()->titleText->visibleText(), "Colors of Design");
    expectCardBesidePopup();

    player.ReadPopups();
    player.BeginTakingOpenCard();
    // After two new layouts the card can still be taken, and exactly one ends up in the hand.
    player.WaitUntilIdle();
    EXPECT_TRUE(app.ShowsTextContaining("Inspiration Token"));
    EXPECT_EQ(player.state().ArtCardsForPlayer(player.presentedPlayer()).size(), 1u);
}

TEST_F(Tutorial, APopupThatWaitsBehindAQuestionComesAfterItInAWindowOfANewShape) {
    app.Tap(player.popup()->button);
    // Asked through the director right after the popup's button, before the next popup is up, so
    // that the question gets there first.
    GameSceneDirector::active->ResetTurnInteraction([] {});
    app.RunFor(2);
    ASSERT_EQ(player.popup(), nullptr) << "the next step waits behind the question";

    // Both the open question and the step waiting behind it have to survive the new layout.
    // Cancelling the question then lets the step appear.
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    app.TapText(Texts::Value(Texts::UI::Button::cancel));
    player.WaitUntilIdle();
    ASSERT_NE(player.popup(), nullptr);
    EXPECT_EQ(player.popup()->titleText->visibleText(), "Take a Card");
}

// The turn ends by itself until the step that shows how to undo it, and a board built in between says so too.
TEST_F(Tutorial, ABoardBuiltAgainShowsEndTurnFromTheStepThatExplainsUndo) {
    std::vector<std::pair<std::string, bool>> endTurnShown;
    player.FollowTutorial([&](const TutorialPopupScreen& popup) {
        const std::string title = popup.titleText->visibleText();
        if (title == "Painting Completed" || title == "Undo Action") {
            // The two steps follow each other, so each gets a shape of its own. With the same size
            // twice, the second report would change nothing and the board might not be built
            // again.
            app.display.ReportWindowSize(title == "Undo Action" ? PixelSize{1024, 768} : PixelSize{2000, 800});
            app.Settle();
            // Read from the HUD of the new board: the button is hidden one step before undo is
            // explained and shown from that step on.
            endTurnShown.emplace_back(title, GameScreens::hudScreen()->endTurnButton->isActive());
        }
    });
    EXPECT_THAT(endTurnShown, ElementsAre(Pair("Painting Completed", false), Pair("Undo Action", true)));
}

TEST(TutorialPopups, FitOnAPhoneInEveryLanguage) {
    TestApp app;
    app.display.size = {2340, 1080};
    TutorialPlayer player(app);
    player.OpenTutorial();

    // The same popup is filled again and again and is never closed, so the reference holds for the
    // whole test.
    TutorialPopupScreen& popup = *player.popup();
    for (const std::string_view language : Texts::languageCodes) {
        Texts::LoadTexts(language);
        // Counts from 0 to EndTutorial, which therefore has to remain the last step, with no gaps
        // in the numbering before it.
        for (int index = 0; index <= static_cast<int>(TutorialStep::EndTutorial); ++index) {
            SCOPED_TRACE(fmt::format("step {} in {}", index, language));
            const auto step = static_cast<TutorialStep>(index);
            popup.SetUp(TutorialStepInfo::TitleForStep(step), TutorialStepInfo::TextForStep(step), step);

            const Rect bounds = popup.contentContainer->node().worldBounds();
            // The popup must lie between the bottom and the top of the 1080 high display, and its
            // title must not need more width than it has.
            EXPECT_GE(bounds.origin.y, 0);
            EXPECT_LE(bounds.max().y, 1080);
            EXPECT_LE(popup.titleText->preferredWidth(), popup.titleText->width());
        }
    }
    // The texts are shared by the whole process, so later tests that look for English titles would
    // fail without this.
    Texts::LoadTexts("en-us");
}

} // namespace
