/*
 * Plays turns in the running app and looks at counters, positions, scales and opacities while the
 * animations move. The player helper begins an action without waiting for it, and the condition
 * passed to RunUntil then doubles as an observer that notes what is on screen. Views in flight
 * disappear at the end, so tests keep the last values seen and compare them with the resting views
 * or with the rules.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/PlayAhead.h"
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Controllers/CardSlotSnapper.h"
#include "View/Scenes/GameScene/Controllers/ResourceAnimator.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryCollectionViewCell.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"
#include "View/UIUtils/UIConstants.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Animations : public testing::Test {
protected:
    Animations() { player.OpenLocalGame({GamePlayer::Human("Ada"), GamePlayer::Human("Bea")}); }

    /// Calls `look` after every frame for as long as input is locked.
    void Watch(const std::function<void()>& look) {
        // The look runs inside the condition, before the lock is tested, so the moment at which
        // input becomes free is still observed. The action has to be under way already, or
        // watching ends after a single look.
        ASSERT_TRUE(app.RunUntil([&] {
            look();
            return !InteractionState::isInteractionForbidden();
        }));
    }

    // Includes the copies that fly, so a number above the one at rest means that an animation has
    // taken some.
    std::size_t CountCardsAndTokens() { return app.All<ArtCardView>().size() + app.All<InspirationTokenView>().size(); }

    // The app is declared before the player because the player is constructed from it.
    TestApp app;
    GamePlayer player{app};
};

TEST_F(Animations, TheCounterFollowsEachTokenThatLeavesAndArrives) {
    player.PlayTurn(/*column=*/3);
    player.OpenMarketCard(2);
    player.BeginTakingOpenCard();

    const PlayerId buyer = player.presentedPlayer();
    std::vector<int> counts;
    Watch([&] {
        const int count = GameScreens::inventoryView()->inspirationTokenView->number().value();
        // The view switches to the next player when the turn passes, so counts are taken just
        // while the buyer is shown. Repeated values are skipped, which leaves one entry per
        // change.
        if (player.presentedPlayer() == buyer && (counts.empty() || counts.back() != count)) {
            counts.push_back(count);
        }
    });
    // Two tokens leave one at a time, from 4 to 3 to 2, and then one arrives. A counter that
    // jumped straight to the result would miss the steps between.
    EXPECT_THAT(counts, ElementsAre(4, 3, 2, 3));
}

TEST_F(Animations, ATakenCardLandsOnItsPlaceInTheHand) {
    const InventoryCardCollectionView* hand = GameScreens::inventoryView()->cardCollectionView;
    for (int turn = 0; turn < 6; ++turn) {
        player.OpenMarketCard(0);
        // Held as a Ref because the screen goes away during the flight; it is tested before each
        // use below.
        const Ref screenView = GameScreens::expandedMarketCardScreen()->view;
        player.BeginTakingOpenCard();

        Rect lastSeen;
        Watch([&] {
            if (screenView) {
                for (const ArtCardView* copy : app.All<ArtCardView>(&screenView->node())) {
                    // Overwritten on each look, so that after the flight it holds the last bounds
                    // the copy had before it vanished. These must match the card now resting in
                    // the hand.
                    lastSeen = copy->node().worldBounds();
                }
            }
        });
        const Rect place = hand->LastItemInCollection()->cardView->node().worldBounds();
        EXPECT_NEAR(lastSeen.center().x, place.center().x, 2);
        EXPECT_NEAR(lastSeen.center().y, place.center().y, 2);
        EXPECT_NEAR(lastSeen.size.y, place.size.y, 2);

        player.WaitUntilIdle();
        player.EndTurn();
    }
}

TEST_F(Animations, CopiesGoBackToThePoolWhenTheirFlightIsCutShort) {
    const PlayerId seat = player.presentedPlayer();
    const std::size_t atRest = CountCardsAndTokens();

    // Stored as functions so that each flight begins in the loop, after the previous one has been
    // stopped and counted.
    const std::function<Tween()> flights[] = {
        [&] { return CardAnimator::AITakeCardFromMarket(GameScreens::MarketArtCardViewAtColumn(4), seat); },
        [&] {
            return ResourceAnimator::PlaceInspirationTokens(
                {GameEvent::InspirationTokensExpended({PositionData::MarketArtCard(0, 0)}, seat)});
        },
        [&] {
            return ResourceAnimator::AICollectInspirationTokens(GameScreens::inventoryView()->inspirationTokenView,
                                                                seat);
        },
    };
    for (const auto& begin : flights) {
        const Tween flight = begin();
        // Waits until copies are really in the air, since stopping the flight earlier would prove
        // nothing. No frame runs between Kill and the count, so the copies have to be returned at
        // once.
        ASSERT_TRUE(app.RunUntil([&] { return CountCardsAndTokens() > atRest; }, 1));
        flight.Kill();
        EXPECT_EQ(CountCardsAndTokens(), atRest);
    }
}

TEST_F(Animations, ACardSnapsToTheNearestLayerWithinACardsWidth) {
    player.OpenPaintingCreator();
    const auto& slots = GameScreens::paintingCreatorScreen()->paintingSlotViews();
    const auto snapFrom = [&](Vec2 offsetFromMiddleSlot) {
        // Offsets are given in UI units and converted, as the snapper works with world positions.
        const Vec2 position = slots[1]->node().worldPosition() + offsetFromMiddleSlot * UIConstants::uiToWorld();
        return CardSlotSnapper::SnapPositionToPaintingSlot(position, slots);
    };

    // The vertical limit lies between 143 and 145 units. Sideways, three quarters of a slot's
    // width is already nearer to the next slot, so the card goes there and not back to the middle.
    EXPECT_EQ(snapFrom({0, 143}), slots[1]);
    EXPECT_EQ(snapFrom({0, 145}), nullptr);
    EXPECT_EQ(snapFrom({0.75f * slots[1]->width(), 0}), slots[2]);
}

TEST_F(Animations, LandedRibbonsShowWhatTheGameAwardedNotWhatThePaintingClaims) {
    while (!player.rules().actionPermissibilityCalculator.CanFinishPainting(player.presentedPlayer())) {
        player.PlayTurn();
    }
    player.PreparePainting();
    const PlayerId painter = player.presentedPlayer();
    const Ref painting = GameScreens::paintingCreatorScreen()->paintingBuilderView->paintingPreviewView;

    // More than any Scoring Card has to give.
    painting->UpdateBadgeScores({{PointsBadgeType::Red, 9}});
    // Both the painting and the score are given wrong values on purpose. Correct numbers at the
    // end can then have come just from the rules, as the animation lands.
    GameScreens::inventoryView()->UpdatePlayerScore(-1);
    player.BeginFinishingPainting();
    // A scale of 0 marks the arrival of the painting. The painter must still be the one shown at
    // that moment, or the ribbons would be read from another player's inventory.
    ASSERT_TRUE(app.RunUntil([&] { return painting->node().scale.x == 0; }));

    EXPECT_EQ(player.presentedPlayer(), painter) << "The turn passed before the painting had arrived";
    const InventoryView* inventory = GameScreens::inventoryView();
    for (const auto& [colour, earned] : player.rules().scoreCalculator.NumberAndScorePerBadgeTypeForPlayer(painter)) {
        EXPECT_EQ(inventory->ribbonScoreViews.at(colour)->score(), earned.ribbons);
    }
    EXPECT_EQ(app.TextOf(inventory->scoreView),
              std::to_string(player.rules().scoreCalculator.TotalScoreForPlayer(painter)));
}

TEST(OpponentPainting, FusesTheCardsAndFliesIntoThePaintersChip) {
    TestApp app;
    GamePlayer player(app);
    const auto game = player.CreateLocalGame({GamePlayer::Human("Ada"), GamePlayer::Computer("Robot")});
    PlayAhead(game->dependencies(), 5);
    player.BeginOpening(game);
    const auto findScreen = [&app] { return app.Find("OpponentCreatePaintingAnimationScreen - View"); };
    // The computer paints in its first turn, or else in the one after the person has painted.
    if (!app.RunUntil([&] { return findScreen() != nullptr; }, /*limitInSeconds=*/10)) {
        player.PreparePainting();
        player.BeginFinishingPainting();
        ASSERT_TRUE(app.RunUntil([&] { return findScreen() != nullptr; }));
    }

    const auto table = player.state().playersInTableOrder();
    // Finds the computer's seat by the name on its chip, so the test does not depend on the order
    // at the table.
    const auto robot = std::ranges::find_if(table, [&app](const PlayerId& seat) {
        return app.TextOf(GameScreens::PlayerInfoViewForPlayer(seat)) == "Robot";
    });
    ASSERT_NE(robot, table.end());
    const Vec2 chip = GameScreens::PlayerInfoViewForPlayer(*robot)->node().worldPosition();

    // What the screen shows on its last frame.
    Vec2 paintingPosition;
    // Begins at 1 so that the 0 expected later must have been read from a frame.
    float paintingScale = 1;
    std::vector<float> cardOpacities;
    // The values are overwritten while the screen exists and left alone once it is gone, so they
    // end up describing its last frame. The opacities are cleared first, or cards of earlier
    // frames would pile up.
    ASSERT_TRUE(app.RunUntil([&] {
        Platform::Node* screen = findScreen();
        if (screen) {
            const auto* painting = app.All<PaintingPreviewView>(screen).at(0);
            paintingPosition = painting->node().worldPosition();
            paintingScale = painting->node().scale.x;
            cardOpacities.clear();
            for (const auto* card : app.All<ArtCardView>(screen)) {
                cardOpacities.push_back(card->varnelGroup->alpha);
            }
        }
        return screen == nullptr;
    }));

    EXPECT_NEAR(paintingPosition.x, chip.x, 0.5);
    EXPECT_NEAR(paintingPosition.y, chip.y, 0.5);
    EXPECT_EQ(paintingScale, 0);
    // Three cards make up the painting, and all of them must have faded out completely by the time
    // it reaches the chip.
    EXPECT_THAT(cardOpacities, ElementsAre(0, 0, 0));
    player.WaitUntilIdle();
}

} // namespace
