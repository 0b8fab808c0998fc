/*
 * Checks that names of any length stay inside their labels and clear of nearby badges and buttons,
 * on several displays. One game with two endless names and an ordinary long one is played ahead on
 * the rules, opened, and then followed from the top bar through the winner's announcement to the
 * final scores. At each stop the drawn text, not just the label's box, is measured against its
 * neighbours. The display is set before the game opens, so each layout is made for it.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/PlayAhead.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"
#include "View/Scenes/UIControls/ActionButton.h"

#include <gmock/gmock.h>

namespace {

/// A name that merely meets a badge or a button already reads as touching it.
Rect WithMargin(const Rect& rect) {
    // The rectangle grows on all four sides: one at (10, 10) of size 20 by 20 becomes one at (8,
    // 8) of size 24 by 24.
    constexpr float margin = 2;
    return {rect.origin - Vec2::Uniform(margin), rect.size + Vec2::Uniform(2 * margin)};
}

/// As a damaged save or a hostile server could hand it over: 100,000 code points.
std::string EndlessName() {
    std::string name;
    // Each pair adds two code points, and the second takes more than one byte in UTF-8, so the
    // text is longer in bytes than in characters.
    for (int pair = 0; pair < 50'000; ++pair) {
        name += "Wø";
    }
    return name;
}

struct Screen {
    const char* name;
    PixelSize size;
    bool isDesktop = false;

    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
    // parameter.
    friend void PrintTo(const Screen& screen, std::ostream* stream) { *stream << screen.name; }
};

class LongNamesOn : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        app.display.size = GetParam().size;
        app.system.desktop = GetParam().isDesktop;
    }

    /// Every name shown below `root` lies inside its label and clear of those nodes.
    void ExpectNamesClearOf(AnyNode root, const std::vector<const Node*>& neighbours) {
        // Counts the labels that were really examined. Without it, a renamed label would leave the
        // loop empty and the test would pass unseen.
        int checked = 0;
        for (const Label* label : app.All<Label>(&*root)) {
            // Fully transparent labels are skipped, since nobody can see them touch anything.
            if (label->node().name.find("PlayerName") == std::string::npos || label->color.a == 0) {
                continue;
            }
            // The text is cut short in the trace, or a failure would print an endless name.
            SCOPED_TRACE(label->node().name + " " + label->text.substr(0, 24));
            const Rect drawn = TestDevice::TextBoundsOf(*label);
            const Rect box = label->node().worldBounds();
            // Only the left and right edges are held to the box, with a small tolerance for
            // rounding. Height matters only through the overlap with the neighbours.
            EXPECT_GE(drawn.origin.x, box.origin.x - 0.05f);
            EXPECT_LE(drawn.max().x, box.max().x + 0.05f);
            for (const Node* neighbour : neighbours) {
                EXPECT_FALSE(drawn.Intersection(WithMargin(neighbour->worldBounds())).hasArea()) << neighbour->name;
            }
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }

    TestApp app;
    GamePlayer player{app};
};

TEST_P(LongNamesOn, StayClearOfTheTopBarsBadgesAndButtonsAndInsideTheResults) {
    auto game = player.CreateLocalGame(
        {GamePlayer::Human(EndlessName()), GamePlayer::Human("Tester Joe Longname"), GamePlayer::Human(EndlessName())});
    PlayAhead(game->dependencies(), 11);
    player.Open(game);

    const HudScreen* hud = GameScreens::hudScreen();
    // Gathers what a name could run into along the bar: its three buttons and the token badge of
    // each player.
    std::vector<const Node*> barParts{&hud->mainMenuButton->node(), &hud->resetTurnButton->node(),
                                      &hud->endTurnButton->node()};
    for (const PlayerInfoView* chip : hud->playerInfoViews) {
        barParts.push_back(&chip->inspirationTokenView->node());
    }
    ExpectNamesClearOf(hud->view, barParts);

    player.PlayToWinners();
    // The headline is checked by itself against the whole width of the screen and the button,
    // because its label is not one of the player name labels.
    const Rect headline = TestDevice::TextBoundsOf(*app.Get("Winner Text").GetComponent<Label>());
    EXPECT_GE(headline.origin.x, 0);
    EXPECT_LE(headline.max().x, GetParam().size.ToVec2().x);
    EXPECT_FALSE(headline.Intersection(WithMargin(app.Get("Continue").worldBounds())).hasArea());

    player.ContinueToFinalScores();
    const FinalScoringScreen* scores = GameScreens::finalScoringScreen();
    // In the final scores the neighbours are the score discs, one on each player's card.
    std::vector<const Node*> discs;
    for (const PlayerScoringInfoView* card : scores->playersInfoCardViews) {
        discs.push_back(&card->scoreView->node());
    }
    ExpectNamesClearOf(scores->view, discs);
}

INSTANTIATE_TEST_SUITE_P(Screens, LongNamesOn,
                         testing::Values(Screen{"Phone", {1280, 720}}, Screen{"WidePhone", {2340, 1080}},
                                         Screen{"Tablet", {1024, 768}}, Screen{"Desktop", {1920, 1080}, true}),
                         [](const auto& screen) { return screen.param.name; });

} // namespace
