/*
 * Builds a HUD for a list of names and checks its top bar: which names are spelled out, how the
 * chips are spaced, which clock shows and when the end-turn button shakes. Opening creates the
 * screen, numbers the seats from 0 and gives seat 0 the turn. Tests of a final state pass the turn
 * and let the scene settle before they read it, while tests of movement call the HUD directly and
 * step through time.
 */
#include "Platform/Text/TextLayout.h"
#include "Support/App/TestScene.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

PlayerId Seat(int index) {
    return PlayerId{std::to_string(index)};
}

class TopBar : public testing::Test {
protected:
    // Has to run before the other helpers, since the HUD pointer is null until then.
    void Open(const std::vector<std::string>& names) {
        hud = UIScreen::Create<HudScreen>(scene.window);
        scene.window->navigationController->SetScreens({hud});
        std::vector<PlayerUIInfo> players;
        for (const std::string& name : names) {
            // The size is read before the push, so the first name gets seat 0.
            players.push_back({.playerId = Seat(static_cast<int>(players.size())), .name = name});
        }
        hud->SetUp(players, Seat(0));
        PassTurnTo(0);
    }

    void PassTurnTo(int seat, bool showTimer = false) {
        hud->UpdatePlayerOnTurn(Seat(seat), showTimer);
        scene.Settle();
    }

    std::vector<std::string> ShownNames() {
        std::vector<std::string> names = scene.VisibleTexts();
        // The bar also shows zeros and the button's caption; without them the names remain, in the
        // order of the seats.
        std::erase_if(names, [](const std::string& text) { return text == "0" || text == "End Turn"; });
        return names;
    }

    // Counts the frames on which the button goes from upright to tilted. Upright, tilted, tilted,
    // upright, tilted gives 2; a tilt that already exists at the start is not counted.
    int CountShakesIn(double seconds) {
        int shakes = 0;
        const auto isTilted = [this] { return hud->endTurnButton->node().rotation != 0; };
        for (int frame = 0; frame < seconds / TestScene::frameSeconds; ++frame) {
            const bool wasTilted = isTilted();
            scene.RunFrame();
            shakes += !wasTilted && isTilted() ? 1 : 0;
        }
        return shakes;
    }

    // As wide, in UI units, as a tablet.
    TestScene scene{1280.f / 1012};
    HudScreen* hud = nullptr;
};

TEST_F(TopBar, ACrowdedRowSpellsOutOnlyThePlayerOnTurnAndStaysBetweenTheButtons) {
    Open({"Marianne", "Анастасия", "Bob", "<u>Eve", "Dora"});
    // Seat 0 has the turn and is whole. "Bob" has just three letters and needs no cut, and the
    // characters of "<u>" count as letters, not as markup.
    EXPECT_THAT(ShownNames(), testing::ElementsAre("Marianne", "Ана...", "Bob", "<u>...", "Dor..."));

    // The second change interrupts the first.
    hud->UpdatePlayerOnTurn(Seat(1), /*showTimer=*/false);
    scene.RunFor(0.3);
    PassTurnTo(3);
    // Seat 1, whose turn was interrupted while its chip was changing, must be back to its short
    // form.
    EXPECT_THAT(ShownNames(), testing::ElementsAre("Mar...", "Ана...", "Bob", "<u>Eve", "Dor..."));

    // The edge moves from left to right: each chip has to begin beyond the end of the one before
    // it, and the reset button beyond the last chip.
    float edge = hud->mainMenuButton->node().worldBounds().max().x;
    for (const PlayerInfoView* chip : hud->playerInfoViews) {
        EXPECT_GT(chip->node().worldBounds().origin.x, edge);
        edge = chip->node().worldBounds().max().x;
    }
    EXPECT_GT(hud->resetTurnButton->node().worldBounds().origin.x, edge);
}

TEST_F(TopBar, AnAbbreviationKeepsALetterWithItsAccentsAndAFlagOrAJoinedEmojiWhole) {
    // The family is five code points, the accented letter three and the flag two, yet each counts
    // as one letter. So three flags fit uncut, while the family with "Bob" makes four letters and
    // loses the last.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string accented = "e\u0301\u0302";
    const std::string flag = "\U0001F1EB\U0001F1F7";
    Open({"Marianne", family + "Bob", "R" + accented + "mi", flag + flag + flag, "Dora"});
    EXPECT_THAT(ShownNames(), testing::ElementsAre("Marianne", family + "Bo...", "R" + accented + "m...",
                                                   flag + flag + flag, "Dor..."));
}

TEST_F(TopBar, AnAbbreviationShowsItsThreeLettersInTheWidestScripts) {
    Open({"Marianne", "WWWWW", "தமிழ்செல்வி", "മലയാളം", "ሰላምታ"});
    EXPECT_THAT(ShownNames(), testing::ElementsAre("Marianne", "WWW...", "தமிழ்...", "മലയാ...", "ሰላም..."));
    // The first player has the turn and shows a full name, so there is no cut to examine.
    for (const PlayerInfoView* chip : hud->playerInfoViews | std::views::drop(1)) {
        for (const Label* name : scene.All<Label>(&chip->node())) {
            if (name->node().name == "Abbreviated PlayerName") {
                // A cut leaves the characters that it drops where its ellipsis stands.
                const auto& edges = name->layout().characterEdges;
                EXPECT_NE(edges.back().left, edges.at(edges.size() - 2).left) << name->text;
            }
        }
    }
}

TEST_F(TopBar, TheBadgeNeverPassesOverANameWhileItsChipGrows) {
    Open({"Marianne", "Tester Joe Longname", "Eve", "Ann"});
    hud->UpdatePlayerOnTurn(Seat(1), /*showTimer=*/false);
    const PlayerInfoView* chip = hud->playerInfoViews.at(1);
    const Node& badge = chip->inspirationTokenView->node();
    // An overlap could come and go within the animation, so it is looked for on each frame. A
    // label that is fading still counts while its alpha is above zero.
    for (int frame = 0; frame < 40; ++frame) {
        scene.RunFrame();
        for (const Label* name : scene.All<Label>(&chip->node())) {
            if (name->color.a > 0 && name->node().name.ends_with("PlayerName")) {
                EXPECT_LE(TestDevice::TextBoundsOf(*name).max().x, badge.worldBounds().origin.x) << "frame " << frame;
            }
        }
    }
}

TEST_F(TopBar, ADesktopHasRoomForThreeFullNames) {
    // Set before the HUD is created, so that it is laid out for a desktop from the start.
    scene.system.desktop = true;
    Open({"Marianne", "Robert", "Dora"});
    EXPECT_THAT(ShownNames(), testing::ElementsAre("Marianne", "Robert", "Dora"));
}

TEST_F(TopBar, TheClockFollowsTheTurnButNeverShowsForAPlayerWhoLeft) {
    Open({"Ann", "Bob"});
    // Both times are stored before a clock is shown: 61 seconds reads 01:01 and 122 reads 02:02.
    // Only the one of the player on turn may appear.
    hud->UpdatePlayerTimer(Seat(0), 61, 600);
    hud->UpdatePlayerTimer(Seat(1), 122, 600);
    PassTurnTo(0, /*showTimer=*/true);
    EXPECT_TRUE(scene.Shows("01:01"));
    EXPECT_FALSE(scene.Shows("02:02"));

    hud->UpdatePlayerOnTurn(Seat(1), /*showTimer=*/true);
    // The player leaves before the turn change has settled, so the clock must not appear at the
    // end of that change either.
    hud->UpdateAbandonedPlayers({Seat(1)});
    scene.Settle();
    EXPECT_FALSE(scene.Shows("01:01"));
    EXPECT_FALSE(scene.Shows("02:02"));
}

TEST_F(TopBar, EndTurnShakesWhileItIsEnabledAndEndsUpright) {
    Open({"Ann", "Bob"});
    hud->UpdateEndTurnButtonEnabled(true);
    EXPECT_EQ(CountShakesIn(5.4), 3);

    // Switches the button off shortly after it was enabled again. Half a second lets a running
    // shake finish, and the 6 seconds then watched are longer than the 5.4 that brought three
    // shakes above.
    hud->UpdateEndTurnButtonEnabled(true);
    scene.RunFor(0.3);
    hud->UpdateEndTurnButtonEnabled(false);
    scene.RunFor(0.5);
    EXPECT_EQ(CountShakesIn(6), 0);
    EXPECT_EQ(hud->endTurnButton->node().rotation, 0);
}

} // namespace
