/*
 * Drives the screen on which three layers of hand cards become a painting, by taps, drags and
 * window changes, and checks that screen and state agree after each step. The fixture plays some
 * rounds on the rules, opens the game and remembers the painter and the hand, so that tests can
 * name cards by their place in it. Most tests act, wait until idle and then call the one check
 * that compares state, slots, preview and hand. Several leave out the wait on purpose, to act
 * while a card is still in the air. The last tests cover backgrounds, a purchase in the same turn,
 * and the ribbons promised on a wide phone.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/PlayAhead.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"

#include <gmock/gmock.h>

namespace {

/// The places in the hand of the cards in the bottom, middle and top layer.
using Layers = std::array<int, 3>;
// Marks an empty layer; it is no place in the hand and is turned into a null card before anything
// is compared.
constexpr int none = -1;

class PaintingCreator : public testing::Test {
protected:
    void OpenGameAfter(int rounds) {
        const auto game = player.CreateLocalGame({GamePlayer::Human("Ada"), GamePlayer::Human("Ben")});
        PlayAhead(game->dependencies(), rounds);
        player.Open(game);
        // Read only after the game is open, because the painter is whoever the screen presents.
        // The hand is a snapshot, so its places keep their meaning while cards move in and out of
        // the painting.
        painter = player.presentedPlayer();
        hand = player.state().ArtCardsForPlayer(painter);
    }

    void OpenWithFullHand() {
        OpenGameAfter(5);
        player.OpenPaintingCreator();
    }

    // Looks the screen up on each call instead of keeping it, so positions taken after a change of
    // window belong to the present layout. The creator must be open, as the pointer is not
    // checked.
    static PaintingCreatorScreen& creator() { return *GameScreens::paintingCreatorScreen(); }
    static Vec2 InHand(std::size_t place) { return TestDevice::CenterOf(creator().inventorySlotViews.at(place)); }
    static Vec2 InLayer(std::size_t layer) { return TestDevice::CenterOf(creator().paintingSlotViews().at(layer)); }
    static ActionButton* finishButton() { return creator().paintingBuilderView->finishPaintingButton; }
    PaintingState painting() const { return player.state().PaintingInProgress(painter); }

    void Tap(Vec2 position) {
        app.TapAt(position);
        player.WaitUntilIdle();
    }

    void Drag(Vec2 from, Vec2 to) {
        app.Drag(from, to);
        player.WaitUntilIdle();
    }

    // Turns places into cards: {3, 0, none} becomes the fourth card, the first card and null. A
    // place outside the hand throws instead of reading past its end.
    PaintingCards Cards(const Layers& layers) const {
        PaintingCards cards;
        std::ranges::transform(layers, cards.begin(), [this](int place) {
            return place == none ? nullptr : hand.at(static_cast<std::size_t>(place));
        });
        return cards;
    }

    /// The state, the slots, the preview and the hand all agree, and no copy of a card is left over.
    void ExpectLayers(const Layers& layers) {
        const PaintingCards cards = Cards(layers);
        EXPECT_EQ(painting().artCards, cards);
        EXPECT_EQ(creator().paintingBuilderView->paintingPreviewView->cardEntitiesInPainting(), cards);
        for (std::size_t layer = 0; layer < cards.size(); ++layer) {
            EXPECT_EQ(creator().paintingSlotViews()[layer]->cardEntityInSlot(), cards[layer]);
        }
        for (const auto* card : app.All<DraggableArtCardView>(&creator().view->node())) {
            // A card must be tied to a slot that points back to it. A copy left behind by a drag
            // would have no slot, or one that holds another card.
            ASSERT_TRUE(card->parentSlot && card->parentSlot->cardView == card);
            // A card used in the painting stays in the hand, but faded and locked. For {3, 0,
            // none} these are places 3 and 0, while places 1, 2 and 4 stay bright and can be
            // picked up.
            const bool isUsedUp = card->parentSlot->positionData.positionType == PositionType::Hand &&
                                  std::ranges::count(cards, card->cardEntity()) > 0;
            EXPECT_EQ(card->varnelGroup->alpha, isUsedUp ? 0.2f : 1.f);
            EXPECT_EQ(card->interactable, !isUsedUp);
        }
    }

    TestApp app;
    GamePlayer player{app};
    PlayerId painter;
    std::vector<const ArtCardEntity*> hand;
};

TEST_F(PaintingCreator, TapsFillTheLayersFromTheBottomAndEmptyThemAgain) {
    OpenWithFullHand();
    Tap(InHand(3));
    // The second tap on the same place must do nothing, as the card is already in the bottom
    // layer. The card at place 0 then goes to the middle.
    Tap(InHand(3));
    Tap(InHand(0));
    ExpectLayers({3, 0, none});
    EXPECT_FALSE(finishButton()->isEnabled());

    Tap(InHand(1));
    // All three layers are taken by now, so a fourth card changes nothing.
    Tap(InHand(2));
    ExpectLayers({3, 0, 1});
    EXPECT_TRUE(finishButton()->isEnabled());

    // Emptying the middle leaves the top card where it is: layers do not close up, and the
    // painting can no longer be finished.
    Tap(InLayer(1));
    ExpectLayers({3, none, 1});
    EXPECT_FALSE(finishButton()->isEnabled());
}

TEST_F(PaintingCreator, ADroppedCardLandsReplacesSwapsOrGoesHome) {
    OpenWithFullHand();
    const Vec2 nowhere(20, 20);
    const struct {
        const char* story;
        Vec2 from;
        Vec2 to;
        // The layers after the drag. Each row starts from the result of the one before, so their
        // order cannot be changed: the swap turns {1, 4, none} into {4, 1, none} only because the
        // two rows above it placed those cards.
        Layers result;
    } drags[] = {
        {"onto an empty layer", InHand(0), InLayer(2), {none, none, 0}},
        {"from the hand to nowhere", InHand(1), nowhere, {none, none, 0}},
        {"onto a taken layer", InHand(1), InLayer(2), {none, none, 1}},
        {"to another layer", InLayer(2), InLayer(0), {1, none, none}},
        {"a second card", InHand(4), InLayer(1), {1, 4, none}},
        {"a swap", InLayer(0), InLayer(1), {4, 1, none}},
        {"back onto its own layer", InLayer(0), InLayer(0) + Vec2(0, 40), {4, 1, none}},
        {"out of the painting", InLayer(0), nowhere, {none, 1, none}},
    };
    for (const auto& [story, from, to, result] : drags) {
        SCOPED_TRACE(story);
        Drag(from, to);
        ExpectLayers(result);
    }
}

TEST_F(PaintingCreator, AFlickedCardLandsWhereItWasLetGo) {
    OpenWithFullHand();
    // Four frames make the drag quick. The card must land where the pointer let go, not where the
    // card had got to by then.
    app.Drag(InHand(0), InLayer(2), /*frameCount=*/4);
    player.WaitUntilIdle();
    ExpectLayers({none, none, 0});
}

TEST_F(PaintingCreator, WhileACardIsInTheAirNoOtherMovesAndFinishWaits) {
    OpenGameAfter(5);
    player.PreparePainting();

    // No wait follows, so the tap on the finish button and the second drag both happen while this
    // card is in the air.
    app.Drag(InHand(3), InLayer(0));
    app.Tap(finishButton());
    app.Drag(InHand(4), InLayer(1), /*frameCount=*/4);
    player.WaitUntilIdle();
    // The early tap on the button completed nothing. In the layers, card 3 has replaced the bottom
    // card, while the middle still holds card 1, so the drag of card 4 was ignored.
    ASSERT_EQ(player.state().NumberOfCompletedPaintings(), 0);
    ExpectLayers({3, 1, 2});

    // Once everything has landed the same painting can be finished. It is stored with these three
    // cards, and the one in progress is empty again.
    player.BeginFinishingPainting();
    player.WaitUntilIdle();
    EXPECT_EQ(player.state().CompletedPaintingsForPlayer(painter).at(0).artCards, Cards({3, 1, 2}));
    EXPECT_EQ(painting().artCards, PaintingCards{});
}

TEST_F(PaintingCreator, ACardThatLandsAfterItsPaintingWasCompletedChangesNothing) {
    OpenWithFullHand();
    // Sends card 4 on its way without waiting, so that the painting is completed from other cards
    // before it lands.
    app.TapAt(InHand(4));
    player.rules().userActionPerformer.CompletePainting(Cards({0, 1, 2}), 0, painter);
    // A copy of the whole state, taken after the painting and before the landing. Comparing
    // against it catches any change the late card makes, not just one to the layers.
    const GameState completed = *player.state().gameState();
    player.WaitUntilIdle();
    EXPECT_EQ(*player.state().gameState(), completed);
}

TEST_F(PaintingCreator, LeavingKeepsThePaintingEvenWithACardInTheAir) {
    OpenWithFullHand();
    Tap(InHand(2));
    // This card is still flying when the back button is tapped. It must count as placed: on return
    // the layers are {2, 0, none}, not {2, none, none}.
    app.TapAt(InHand(0));
    app.Tap(creator().backButton);
    player.WaitUntilIdle();
    player.ExpectScreenMatchesState();

    player.OpenPaintingCreator();
    ExpectLayers({2, 0, none});
}

TEST_F(PaintingCreator, ACardLetGoOverThePaintingLandsThereThoughTheWindowChangesShapeOnItsWay) {
    OpenWithFullHand();
    const struct {
        // Serves both as the place in the hand and as the layer it is dropped on, so the three
        // drops fill the painting from the bottom.
        std::size_t card;
        int framesAfterRelease;
        PixelSize shape;
        Layers result;
    } drops[] = {
        {0, 0, {2000, 800}, {0, none, none}}, {1, 2, {1280, 720}, {0, 1, none}}, {2, 8, {1024, 768}, {0, 1, 2}}};
    for (const auto& [card, frames, shape, result] : drops) {
        SCOPED_TRACE(frames);
        app.Drag(InHand(card), InLayer(card));
        // Lets the card fly for 0, 2 or 8 frames before the window changes, so the change meets
        // the flight at different stages.
        app.RunFrames(frames);
        app.display.ReportWindowSize(shape);
        player.WaitUntilIdle();
        ExpectLayers(result);
    }
}

TEST_F(PaintingCreator, TheWorkGoesOnAfterALookAtAScoringCard) {
    OpenWithFullHand();
    Tap(InHand(1));
    // Opens the scoring screen above the creator. After it is closed, the card placed before must
    // still be there and the next tap must fill the next layer.
    Tap(TestDevice::CenterOf(creator().scoringCardsPerBadgeType().at(PointsBadgeType::Blue)));
    app.Tap("ScoringCardsScreen - View/Close");
    player.WaitUntilIdle();
    Tap(InHand(2));
    ExpectLayers({1, 2, none});
}

TEST_F(PaintingCreator, TheArrowsLeadRoundAllTwentyBackgrounds) {
    OpenWithFullHand();
    const auto* selector = creator().paintingElementsView->backgroundSelectorView;
    const int first = painting().backgroundIndex.value();
    // A step back is written as 19 forward, which keeps the remainder from becoming negative: from
    // background 1, (0 + 19) % 20 + 1 gives 20. Twenty taps lead back to the first one, so both
    // arrows start from the same background.
    for (const auto& [arrow, step] : {std::pair(selector->rightArrowButton, 1), {selector->leftArrowButton, 19}}) {
        for (int taps = 1; taps <= 20; ++taps) {
            app.Tap(arrow);
            app.RunFor(0.15);
            ASSERT_EQ(painting().backgroundIndex, (first - 1 + taps * step) % 20 + 1);
        }
    }
}

TEST_F(PaintingCreator, APaintingCannotBeFinishedInTheTurnOfAPurchase) {
    OpenGameAfter(3);
    // The card is bought through the rules, in the same turn. The layers can still be filled, but
    // the button stays locked and the reason is shown.
    player.rules().userActionPerformer.TakeArtCard(PositionData::MarketArtCard(0, 0), painter);
    player.PreparePainting();
    EXPECT_TRUE(app.Shows("Can't finish a painting on the same turn you bought a card"));
    EXPECT_FALSE(finishButton()->isEnabled());
}

TEST_F(PaintingCreator, OnAWidePhoneTheScoringCardsStillShowWhatThePaintingWouldAdd) {
    // Set before the game opens, so the creator is built in its mobile form, which is asserted
    // below.
    app.display.size = {2340, 1080};
    OpenGameAfter(5);
    player.PreparePainting();
    ASSERT_TRUE(creator().isMobile());
    const auto ribbons = player.rules().scoreCalculator.NumberOfBadgesPerPaintingForPlayer(painter, painting());
    int total = 0;
    for (const auto* card : creator().scoringRulesView->scoringCardViews) {
        const PointsBadgeType colour = card->pointsBadgeType().value();
        const auto steps = std::ssize(player.state().ScoringCardForBadge(colour)->model.pointsPerBadge);
        const auto promised = std::ranges::count_if(card->pointsPerBadgeView->steps(), [](const auto& step) {
            return step.collectableRibbonImage->isActive();
        });
        // A card cannot promise more ribbons than it has steps: four ribbons on a card with three
        // steps show as three.
        EXPECT_EQ(promised, std::min<std::ptrdiff_t>(ribbons.at(colour), steps));
        total += ribbons.at(colour);
    }
    // If the painting earned nothing, each comparison would be zero against zero and would hold
    // without showing a ribbon.
    EXPECT_GT(total, 0) << "This deal earns nothing, and so proves nothing";
}

TEST_F(PaintingCreator, OnAWidePhoneTheRibbonsUnderAScoringCardKeepClearOfWhatComesBelowIt) {
    app.display.size = {2340, 1080};
    OpenGameAfter(5);
    player.PreparePainting();
    ASSERT_TRUE(creator().isMobile());

    const ScoringRulesView& rules = *creator().scoringRulesView;
    // Gives the upper edge of a card's frame. The frame is found by its name among the card's
    // images, and a missing one stops the test rather than giving a false height.
    const auto frameTop = [this](const ScoringCardView* card) {
        for (const Image* image : app.All<Image>(&card->node())) {
            if (image->node().name == "Background") {
                return image->node().worldBounds().max().y;
            }
        }
        throw std::runtime_error("A Scoring Card without its frame");
    };
    int ribbons = 0;
    for (std::size_t index = 0; index < rules.scoringCardViews.size(); ++index) {
        // Below the last scoring card comes the silver ribbon's view, so its upper edge is the
        // limit there instead of another card's frame.
        const bool isLast = index + 1 == rules.scoringCardViews.size();
        const float nextTop = isLast ? rules.silverRibbonScoringView->node().worldBounds().max().y
                                     : frameTop(rules.scoringCardViews[index + 1]);
        for (const auto& step : rules.scoringCardViews[index]->pointsPerBadgeView->steps()) {
            if (step.collectableRibbonImage->isActive()) {
                // At the height of its pulse, wherever it is now.
                const Node& ribbon = step.collectableRibbonImage->node();
                const Rect bounds = ribbon.worldBounds();
                // Dividing by the present scale gives the ribbon's resting height, and 1.2 is its
                // largest scale. A ribbon measured at 33 with scale 1.1 rests at 30 and peaks at
                // 36, so it reaches 18 below its centre. That lowest point must not go under the
                // next frame's top.
                EXPECT_GE(bounds.center().y - bounds.size.y / ribbon.scale.y * 1.2f / 2, nextTop) << "card " << index;
                ++ribbons;
            }
        }
    }
    EXPECT_GT(ribbons, 0) << "This deal hangs no ribbon, and so proves nothing";
}

} // namespace
