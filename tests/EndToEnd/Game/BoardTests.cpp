/*
 * Plays two-person local games inside a test application and checks the main board: enlarging,
 * taking and refusing market cards, hand cards, scoring cards, and how the layout fits different
 * displays. The fixture first plays turns directly on the rules and only then opens the game, so
 * the screen starts from a prepared state. From there the tests act through taps or the rules,
 * wait until the player helper is idle, and compare the views with the state. A second,
 * parameterised fixture reuses the first for a range of devices. Display settings are set before
 * the game is opened wherever the first layout depends on them.
 */
#include "GameModel/Domain/Library/Library.h"
#include "Support/App/GamePlayer.h"
#include "Support/SimplePlay.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"

#include <gmock/gmock.h>

namespace {

class Board : public testing::Test {
protected:
    /// Two people, who have each taken that many cards from the column.
    void OpenAfterTaking(int cards, int column = 0) {
        // The turns below go straight to the game's dependencies, without any screen. Turns
        // alternate, so two per card are needed: with cards = 3 the loop runs six turns and each
        // person ends with three cards. Zero cards skips the loop and opens a fresh game.
        const auto game = player.CreateLocalGame({GamePlayer::Human("Ada"), GamePlayer::Human("Ben")});
        for (int turn = 0; turn < 2 * cards; ++turn) {
            SimplePlay::Act(game->dependencies(), column, /*handSize=*/GameConstants::maxCardsInHand);
            SimplePlay::EndTurn(game->dependencies());
        }
        player.Open(game);
    }

    void Tap(std::string_view path) {
        app.Tap(path);
        player.WaitUntilIdle();
    }

    // The card can still be opened when it may not be taken; it is the enlarged screen that gives
    // the reason and locks its button. Closing it again returns to the board, so a test can go on
    // from there.
    void ExpectRefusal(int column, std::string_view reason) {
        player.OpenMarketCard(column);
        EXPECT_TRUE(app.Shows(reason)) << reason;
        EXPECT_FALSE(app.CanTap(GameScreens::expandedMarketCardScreen()->takeCardButton));
        Tap("Close");
    }

    // The app must stay declared before the player, which is constructed from it: members are
    // built in this order and destroyed in reverse.
    TestApp app;
    GamePlayer player{app};
};

TEST_F(Board, AnEnlargedMarketCardShowsItsPriceAndItsTokens) {
    // Two turns have each taken from column 1, and the card in column 0 is expected to hold two
    // tokens because of it. That card is free, so no price label is found at all, while column 3
    // costs 3 and holds no tokens.
    OpenAfterTaking(1, /*column=*/1);

    player.OpenMarketCard(0);
    EXPECT_EQ(app.Find("Price"), nullptr);
    EXPECT_EQ(app.TextOf(GameScreens::expandedMarketCardScreen()->inspirationTokenToCollect), "2");
    Tap("Close");

    player.OpenMarketCard(3);
    EXPECT_EQ(app.TextOf("Price"), "3");
    // The token label exists even on a card without tokens and is merely inactive, unlike the
    // price of the free card, which cannot be found.
    EXPECT_FALSE(GameScreens::expandedMarketCardScreen()->inspirationTokenToCollect->isActive());
    EXPECT_TRUE(app.CanTap(app.Get("Take Card")));
    Tap("Close");

    // Column 4 lies one step beyond the card that could just be bought, so here the refusal comes
    // from the price and not from the turn.
    ExpectRefusal(4, "Not enough");
    player.ExpectScreenMatchesState();
}

TEST_F(Board, TheStatusAndTheRefusalsFollowTheTurn) {
    // Three cards are enough for a painting and fewer than a full hand, so the status offers both
    // actions. After one card is taken, only ending the turn is announced and a second card is
    // refused.
    OpenAfterTaking(3);
    EXPECT_TRUE(app.Shows("Take Art Card or complete the Painting"));

    player.TakeCard(0);
    EXPECT_TRUE(app.Shows("You can end your turn"));
    ExpectRefusal(1, "You have already taken an Art Card this turn");
}

TEST_F(Board, AFullHandMustBePainted) {
    // Ten turns leave both people with five cards, the number the refusal names. Taking is then no
    // longer offered, and the status demands a painting.
    OpenAfterTaking(5);
    EXPECT_TRUE(app.Shows("You have to complete the Painting"));
    ExpectRefusal(0, "You already have 5 Art Cards in your inventory");
}

TEST_F(Board, NoCardIsTakenInTheTurnOfAPainting) {
    OpenAfterTaking(3);
    const auto hand = player.state().ArtCardsForPlayer(player.presentedPlayer());
    // Completes the painting through the rules, without the creator screen. After three cards
    // each, places 0 to 2 are the whole hand, so the refusal that follows cannot be blamed on a
    // full one.
    player.rules().userActionPerformer.CompletePainting({hand[0], hand[1], hand[2]}, 0, player.presentedPlayer());
    ExpectRefusal(0, "You have already completed a painting this turn");
}

TEST_F(Board, TheMarketIsDeafOutOfFocusOrWhenNoCardMayBeTaken) {
    OpenAfterTaking(0);
    GameplayScreen* board = GameScreens::gameplayScreen();
    const ArtCardView* card = GameScreens::MarketArtCardViewAtColumn(2)->artCardView;
    // The order matters: ending on true leaves the market in focus for the steps after the loop,
    // which expect the card to be tappable.
    for (const bool focused : {false, true}) {
        board->FocusMarketView(focused);
        player.WaitUntilIdle();
        EXPECT_EQ(app.CanTap(card), focused);
    }

    // While a card may still be taken, this update must leave the market tappable. Taking one does
    // not close the others by itself, and the same view answers until the presenter updates again.
    // The pair of checks around the second call shows that this call makes the difference.
    board->marketView->presenter->UpdateButtonsEnabled();
    player.TakeCard(0);
    EXPECT_TRUE(app.CanTap(card));
    board->marketView->presenter->UpdateButtonsEnabled();
    EXPECT_FALSE(app.CanTap(card));
}

TEST_F(Board, ACardsTitleAndBandsTravelToItsTopAndBack) {
    OpenAfterTaking(0);
    ArtCardView* card = GameScreens::MarketArtCardViewAtColumn(0)->artCardView;
    // Remembered before anything moves, because the way back is judged against the starting height
    // and not against a fixed number.
    const float bandsAtRest = card->swatchesContainer->node().localPosition().y;

    // Completing the animation at once puts the elements at their end positions, so the 0.3
    // seconds need not be played.
    card->MoveElements(/*moveUp=*/true, 0.3f).Complete();
    const Image* strip = card->titleBackgroundImage;
    // The strip's centre plus half its height is its top edge, and half the card's height is the
    // card's top. The edge must rest 5 units below it: on a card 100 units high, at 45.
    EXPECT_NEAR(strip->node().localPosition().y + strip->height() / 2, card->height() / 2 - 5, 0.01);

    card->MoveElements(/*moveUp=*/false, 0.3f).Complete();
    EXPECT_NEAR(card->swatchesContainer->node().localPosition().y, bandsAtRest, 0.01);
}

TEST_F(Board, TurningAPhoneOverBringsNothingBackFromBehindTheCreator) {
    // A wide phone with 130 pixels lost on the left. This comes before the game is opened, so the
    // left edge measured below already allows for them.
    app.display.size = {2340, 1080};
    app.display.lowInsets.x = 130;
    OpenAfterTaking(1);
    // The node is held by reference through the rotation, so the same market is measured before,
    // during and after it.
    const Node& market = GameScreens::gameplayScreen()->marketView->node();
    const float leftEdgeBefore = market.worldBounds().origin.x;
    player.OpenPaintingCreator();

    // Turning the phone over moves the cut-out to the other side while the size stays the same.
    // The market, pushed out behind the creator, must stay at or beyond the right edge at 2340 and
    // not slide back into view.
    std::swap(app.display.lowInsets, app.display.highInsets);
    app.display.currentOrientation = ScreenOrientation::LandscapeRight;
    app.RunFor(2);
    EXPECT_GE(market.worldBounds().origin.x, 2340);

    Tap("Back");
    // With the cut-out gone from the left, the market may begin further left than before. Playing
    // a whole turn afterwards shows that the board still works.
    EXPECT_LT(market.worldBounds().origin.x, leftEdgeBefore);
    player.PlayTurn();
}

TEST_F(Board, TheCheckBoxChangesTheButtonAndIsRemembered) {
    OpenAfterTaking(0);
    player.OpenMarketCard(0);
    EXPECT_FALSE(app.Shows("and end turn"));

    // The box must change the button's text at once and also reach the settings store, which is
    // read directly rather than through another screen.
    Tap("InGameCheckboxView");
    EXPECT_TRUE(app.Shows("and end turn"));
    EXPECT_TRUE(AppDependencies::active().settingsStore.autoEndTurn());
}

TEST_F(Board, HurriedTapsOpenAndCloseOneCardOnce) {
    OpenAfterTaking(1);
    for (const int column : {1, 3}) {
        app.TapAt(TestDevice::CenterOf(GameScreens::MarketArtCardViewAtColumn(column)));
        // The pause is short on purpose: the second tap comes while the first card may still be on
        // its way. Waiting until idle between them would test two separate openings. Column 1 must
        // win over column 3.
        app.RunFor(0.11);
    }
    player.WaitUntilIdle();
    EXPECT_EQ(GameScreens::expandedMarketCardScreen()->marketCardView, GameScreens::MarketArtCardViewAtColumn(1));

    for (int tap = 0; tap < 2; ++tap) {
        // The same haste on the way out: the first tap beside the card closes it, and the second
        // must not upset the closing or the board behind it.
        app.TapAt({5, 300});
        app.RunFor(0.11);
    }
    player.WaitUntilIdle();
    EXPECT_EQ(GameScreens::expandedMarketCardScreen(), nullptr);
    player.ExpectScreenMatchesState();
}

TEST_F(Board, AHandCardIsEnlargedAndPutBack) {
    OpenAfterTaking(2);
    Tap("Hand Card");
    const InventoryArtCardView* source = GameScreens::expandedInventoryCardScreen()->inventoryCardView.get();
    // The enlarged screen remembers which view it came from. It must be the tapped card itself,
    // and both must show the same entity.
    EXPECT_EQ(&source->node(), app.Find("Hand Card"));
    EXPECT_EQ(GameScreens::expandedInventoryCardScreen()->cardView->cardEntity(), source->cardEntity());

    Tap("Enlarged Card");
    EXPECT_EQ(GameScreens::expandedInventoryCardScreen(), nullptr);
    player.ExpectScreenMatchesState();
}

TEST_F(Board, ScreensOpenedOverEachOtherComeBackInTurnInAWindowOfANewShape) {
    OpenAfterTaking(2);
    // The second player in table order is the opponent here, so this opens the preview on top of
    // the board. Enlarging one of the previewed cards adds a third screen.
    app.Tap(GameScreens::PlayerInfoViewForPlayer(player.state().playersInTableOrder().at(1)));
    player.WaitUntilIdle();
    const OpponentPreviewScreen* preview = GameScreens::opponentPreviewScreen();
    app.Tap(app.All<InventoryArtCardView>(&preview->inventoryView->node()).at(0));
    player.WaitUntilIdle();
    // Keeps the entity and not the view, because the screens are looked up afresh after the window
    // has changed and only the card can be compared across that.
    const ArtCardEntity* enlarged = GameScreens::expandedInventoryCardScreen()->cardView->cardEntity();

    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    const auto& stack = GameSceneDirector::active->windows().flowWindow->navigationController->navigationStack();
    // Stops the test here if a screen was lost, since the elements below are read by index: the
    // board at 0, the preview at 1 and the enlarged card at 2.
    ASSERT_EQ(stack.size(), 3U);
    EXPECT_EQ(stack[1], GameScreens::opponentPreviewScreen());
    ASSERT_EQ(stack[2], GameScreens::expandedInventoryCardScreen());
    EXPECT_EQ(GameScreens::expandedInventoryCardScreen()->cardView->cardEntity(), enlarged);
    // The enlarged card must point to a hand card inside the present preview. Otherwise closing it
    // would send it back to a place that is no longer shown.
    EXPECT_TRUE(GameScreens::expandedInventoryCardScreen()->inventoryCardView->node().IsWithin(
        GameScreens::opponentPreviewScreen()->inventoryView->node()));
    Tap("Enlarged Card");
    EXPECT_EQ(GameScreens::expandedInventoryCardScreen(), nullptr);
    EXPECT_NE(GameScreens::opponentPreviewScreen(), nullptr);
}

TEST_F(Board, TheLastScoringCardTappedIsTheOneExplained) {
    OpenAfterTaking(0);
    app.Tap(GameScreens::gameplayScreen()->scoringRulesView->scoringCardViews[1]);
    player.WaitUntilIdle();
    // Collected only from the opened screen, because the board has scoring cards of its own. The
    // order matches the board's: tapping index 1 there must explain index 1 here.
    const auto cards = app.All<ScoringCardView>(&app.Get("ScoringCardsScreen - View"));
    // Checks the whole selection at once: the text starts with the selected card's title, the
    // explanation has reached full size, and every card but the selected one is dimmed.
    const auto expectExplained = [&](const ScoringCardView* selected) {
        const std::string title = Texts::Value(Library::ScoringCard::WithId(*selected->cardId()).titleKey);
        EXPECT_THAT(app.TextOf("Clarification"), testing::StartsWith("Score " + title));
        EXPECT_EQ(app.Get("ScoringCardClarificationView").scale, Vec2(1, 1));
        for (const ScoringCardView* card : cards) {
            EXPECT_EQ(card->isDimmed(), card != selected);
        }
    };
    expectExplained(cards.at(1));

    app.Tap(cards.at(2));
    // Less than a full wait, so the third card's explanation may still be changing when the first
    // card is tapped. The first must win, with nothing left over from the third.
    app.RunFor(0.4);
    app.Tap(cards.at(0));
    player.WaitUntilIdle();
    expectExplained(cards.at(0));

    Tap("Close");
    EXPECT_EQ(app.Find("ScoringCardsScreen - View"), nullptr);
}

// One display to lay the board out on. The cut-out is a width in pixels taken from the left side,
// and the name becomes part of the test's name.
struct Device {
    const char* name;
    PixelSize size;
    bool isDesktop = false;
    float cutOut = 0;
};

// Board already derives from the plain test class, so only the parameter interface is added to it.
class BoardOn : public Board, public testing::WithParamInterface<Device> {};

TEST_P(BoardOn, NothingOverlapsOrLeavesTheScreen) {
    app.display.size = GetParam().size;
    app.display.lowInsets.x = GetParam().cutOut;
    app.system.desktop = GetParam().isDesktop;
    OpenAfterTaking(0);

    const GameplayScreen* board = GameScreens::gameplayScreen();
    // The bar's height is given in the view's own units, while the bounds below are in pixels, so
    // the scale converts it. At a scale of 1.5, a bar of 80 units takes 120 pixels off the top.
    const float hudHeight =
        (HudScreen::topInset() + HudScreen::mainMenuButtonSize().y) * board->view->node().worldScale().y;
    const std::vector<const UIView*> parts{board->marketView, board->scoringRulesView, board->inventoryView};
    for (const UIView* part : parts) {
        SCOPED_TRACE(part->node().name);
        const Rect bounds = part->node().worldBounds();
        EXPECT_GE(bounds.origin.x, GetParam().cutOut);
        EXPECT_LE(bounds.max().x, GetParam().size.ToVec2().x);
        EXPECT_LE(bounds.max().y, GetParam().size.ToVec2().y - hudHeight);
        // Compares each part with the others and skips itself. Parts that only share an edge pass,
        // because their intersection has no area.
        for (const UIView* other : parts) {
            EXPECT_TRUE(other == part || !bounds.Intersection(other->node().worldBounds()).hasArea());
        }
    }
    EXPECT_LE(board->paintingPreview->node().worldBounds().max().x, GetParam().size.ToVec2().x);
}

// The desktop shapes climb in small steps from about 1.78 to 1.98 times as wide as high, so a
// change of layout between them is met from both sides.
INSTANTIATE_TEST_SUITE_P(Devices, BoardOn,
                         testing::Values(Device{"Phone", {1280, 720}}, Device{"WidePhone", {2340, 1080}, false, 90},
                                         Device{"Tablet", {1024, 768}}, Device{"Desktop", {1920, 1080}, true},
                                         // Maximised beside a panel, and the shapes just wider, up to twice as wide
                                         // as high, from where the wide layout has its room.
                                         Device{"MaximisedWindow", {1920, 1040}, true},
                                         Device{"JustWiderThanPhone", {1950, 1080}, true},
                                         Device{"NearlyTwiceAsWide", {1976, 1040}, true},
                                         Device{"WideEnoughForTheColumn", {2054, 1040}, true}),
                         [](const auto& device) { return device.param.name; });

} // namespace
