/*
 * Works the painting sandbox by hand: cards are tapped or dragged between a scrolling collection
 * and the three layers of a painting, and scoring cards are picked for the colours whose ribbons
 * they then earn. What was made has to survive closing, relaunching and a change of the window's
 * shape, which replaces the sandbox screen by a new one. Helpers reduce the view to lists of
 * collection places, so a painting reads as three numbers from bottom to top. They ask for the
 * current screen on each call and so keep working after such a replacement.
 */
#include "Bundle/Sounds.h"
#include "GameModel/Domain/Library/Library.h"
#include "GameModel/GameDependencies.h"
#include "Support/App/MenuTest.h"
#include "Support/App/SandboxPlayer.h"
#include "View/Scenes/MainMenuScene/Controls/PaintingCreatorStandView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardScreen.h"

#include <gmock/gmock.h>

namespace {

namespace Cards = Library::ScoringCard;

using enum PointsBadgeType;
using testing::ElementsAre;

// Stands for an empty layer. Places in the collection start at 0, so it cannot be mistaken for a
// card.
constexpr int none = -1;

// The order of the bases matters: the player is handed the app, which has to be constructed with
// the fixture before it.
class Sandbox : public MenuTest, protected SandboxPlayer {
protected:
    Sandbox() : SandboxPlayer(app) { player.Launch(); }

    /// Bottom to top, by their places in the collection.
    static std::vector<int> CardsOf(const PaintingPreviewView* painting) {
        const auto all = Library::ArtCard::all();
        std::vector<int> cards;
        for (const ArtCardEntity* card : painting->cardEntitiesInPainting()) {
            // Cards are matched by id and reported by position, so the third card of the
            // collection comes out as 2.
            const auto model = card ? std::ranges::find(all, card->model.id, &ArtCardModel::id) : all.end();
            cards.push_back(card ? static_cast<int>(model - all.begin()) : none);
        }
        return cards;
    }

    static std::vector<int> cardsInPainting() { return CardsOf(screen()->paintingPreviewView); }
    /// The places in the collection whose cards are shown dimmed, as lying in the painting.
    static std::vector<int> cardsOut() {
        // Filled in collection order, whatever order the cards were used in, so expectations list
        // the places ascending.
        std::vector<int> out;
        const auto homes = screen()->cardCollectionView->AllCardSlotViews();
        for (int place = 0; place < std::ssize(homes); ++place) {
            if (homes[place]->cardView->varnelGroup->alpha < 1) {
                out.push_back(place);
            }
        }
        return out;
    }
    static int Ribbons(PointsBadgeType type) {
        return screen()->paintingPreviewView->ribbonScoreViews.at(type)->score();
    }
    static ScoringCardView* scoringCard(PointsBadgeType type) { return screen()->scoringCardsView->cardViews.at(type); }
    static UICollectionView* collection() { return screen()->cardCollectionView->collectionView; }

    // The easel in the menu has a preview of its own, apart from the one in the open sandbox.
    static const PaintingPreviewView* easel() {
        return MainMenuScreens::rootScreen()->paintingCreatorStandView->paintingPreviewView;
    }

    /// Three cards near the start of the collection that between them show all four elements.
    void PaintWithVariety() {
        for (const int card : {0, 2, 6}) {
            TapCardIn(home(card));
        }
    }

    SetUpPlayer hands{app};
};

TEST_F(Sandbox, APaintingScoresAsItIsMadeAndThenStandsOnTheEasel) {
    Open();
    ChooseScoringCard(Green, Cards::variety().id);
    EXPECT_EQ(Ribbons(Green), 0);
    PaintWithVariety();
    EXPECT_EQ(Ribbons(Green), 1);
    EXPECT_TRUE(scoringCard(Green)->pointsPerBadgeView->steps().front().collectableRibbonImage->isActive());
    // Changes the background by one step, which ends on index 20. The index is checked again after
    // the relaunch.
    hands.Tap(screen()->paintingElementsView->backgroundSelectorView->leftArrowButton);
    const auto cards = cardsInPainting();
    // The sprite is compared by pointer, which serves only within one run of the app; after the
    // relaunch the index is compared instead.
    const auto* background = screen()->paintingPreviewView->backgroundArtImage->sprite;

    Close();
    EXPECT_EQ(CardsOf(easel()), cards);
    EXPECT_EQ(easel()->backgroundArtImage->sprite, background);

    player.Relaunch();
    EXPECT_EQ(CardsOf(easel()), cards);
    Open();
    EXPECT_EQ(cardsInPainting(), cards);
    EXPECT_EQ(Ribbons(Green), 1);
    EXPECT_EQ(screen()->paintingElementsView->backgroundSelectorView->backgroundIndex(), 20);
}

TEST_F(Sandbox, AScoringCardMovesBetweenColoursAndTakesItsRibbonsAlong) {
    Open();
    PaintWithVariety();
    ChooseScoringCard(Red, Cards::variety().id);
    ChooseScoringCard(Green, Cards::composition().id);
    // Variety already lies at red. A scoring card can be in one place only, so choosing it for
    // blue empties red, and the ribbon moves with it.
    ChooseScoringCard(Blue, Cards::variety().id);
    EXPECT_EQ(Ribbons(Red), 0);
    EXPECT_EQ(Ribbons(Blue), 1);
    EXPECT_THAT(services().settingsStore.paintingCreatorScoringCards(),
                ElementsAre(std::nullopt, Cards::composition().id, Cards::variety().id, std::nullopt));

    // Takes the two remaining cards away by the two possible ways, the remove button and an empty
    // choice in the picker.
    hands.Tap(scoringCard(Blue)->removeButton);
    ChooseScoringCard(Green, std::nullopt);
    EXPECT_EQ(Ribbons(Blue), 0);
    EXPECT_FALSE(app.Find("Remove Button"));
    EXPECT_EQ(services().settingsStore.paintingCreatorScoringCards(), ScoringCardPicks());
}

TEST_F(Sandbox, CardsAreTappedDraggedSwappedAndReplaced) {
    Open();
    // A tap fills the lowest free layer. With card 0 dragged to layer 1, card 1 goes to layer 0
    // and card 2 to layer 2; card 3 finds no room and changes nothing.
    DragCard(home(0), layer(1));
    TapCardIn(home(1));
    TapCardIn(home(2));
    TapCardIn(home(3));
    EXPECT_THAT(cardsInPainting(), ElementsAre(1, 0, 2));

    // Dropping on an occupied layer swaps within the painting, 1 0 2 becoming 2 0 1, but replaces
    // when the card comes from the collection, so 3 pushes 0 out.
    DragCard(layer(0), layer(2));
    DragCard(home(3), layer(1));
    EXPECT_THAT(cardsInPainting(), ElementsAre(2, 3, 1));

    // A tap on a layer takes its card out, and so does a drag back to the collection, even onto
    // another card's place. Only 3 is left in the middle, and card 0 then takes the lowest layer.
    TapCardIn(layer(0));
    DragCard(layer(2), home(4));
    TapCardIn(home(0));
    EXPECT_THAT(cardsInPainting(), ElementsAre(0, 3, none));

    // A new visit forgets which cards are out, so one can be used twice.
    Close();
    Open();
    TapCardIn(home(3));
    EXPECT_THAT(cardsInPainting(), ElementsAre(0, 3, 3));
}

TEST_F(Sandbox, ACardDisplacedFarFromHomeCanBeUsedAgain) {
    Open();
    TapCardIn(home(0));
    const Vec2 dimmedCard = TestApp::CenterOf(home(0));
    // A card that is out cannot be picked up, so dragging its dimmed place scrolls the collection
    // and leaves the painting alone.
    app.Drag(dimmedCard, dimmedCard - Vec2(70, 0));
    app.Settle();
    EXPECT_GT(collection()->contentOffset().x, 0);
    EXPECT_THAT(cardsInPainting(), ElementsAre(0, none, none));

    collection()->SetNormalizedContentOffset({1, 0}, /*animated=*/false);
    // Replaces card 0 while its home is scrolled far out of view. That place must still light up
    // again, or the card could not be used a second time.
    DragCard(home(58), layer(0));
    collection()->SetNormalizedContentOffset({0, 0}, /*animated=*/false);
    EXPECT_EQ(home(0)->cardView->varnelGroup->alpha, 1);
    TapCardIn(home(0));
    EXPECT_THAT(cardsInPainting(), ElementsAre(58, 0, none));
}

TEST_F(Sandbox, ANewShapeKeepsTheVisitAsItWasAndItGoesOnFromThere) {
    Open();
    ChooseScoringCard(Green, Cards::variety().id);
    PaintWithVariety();
    // Leaves the painting as 0 4 6: card 2 goes home and card 4 takes the gap in the middle. A
    // painting filled strictly in order would not show whether the visit itself was carried over.
    DragCard(layer(1), home(2));
    TapCardIn(home(4));
    collection()->SetNormalizedContentOffset({0.25f, 0}, /*animated=*/false);
    ASSERT_THAT(cardsOut(), ElementsAre(0, 4, 6));
    const auto cards = cardsInPainting();
    const int ribbons = Ribbons(Green);

    // The reference turns false once the screen is destroyed, which proves that a new one was
    // built and not the old one stretched.
    const Platform::Ref<MainMenuPaintingCreatorScreen> old = screen();
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    ASSERT_FALSE(old);
    EXPECT_EQ(cardsInPainting(), cards);
    EXPECT_THAT(cardsOut(), ElementsAre(0, 4, 6));
    EXPECT_EQ(Ribbons(Green), ribbons);
    EXPECT_EQ(scoringCard(Green)->cardId(), Cards::variety().id);
    EXPECT_FLOAT_EQ(collection()->normalizedContentOffset().x, 0.25f);

    // Taps follow the new layout, and the visit goes on through a second change of shape.
    collection()->SetNormalizedContentOffset({}, /*animated=*/false);
    // Empties the lowest layer and fills it with card 3, so 0 4 6 becomes 3 4 6.
    TapCardIn(layer(0));
    TapCardIn(home(3));
    app.display.ReportWindowSize({1024, 768});
    app.Settle();
    EXPECT_THAT(cardsOut(), ElementsAre(3, 4, 6));
    EXPECT_THAT(cardsInPainting(), ElementsAre(3, 4, 6));
}

TEST_F(Sandbox, ANewShapeShowsItAtOnceAndQuietly) {
    Open();
    const auto whooshes = app.audio.CountOf(BundleAssets::Sound::whooshInLowAndFast.path);
    const Platform::Ref<MainMenuPaintingCreatorScreen> old = screen();
    app.display.ReportWindowSize({2000, 800});
    // Stops at the first frame without the old screen and does not settle: the new one has to take
    // taps at once, with no opening animation and no second whoosh.
    ASSERT_TRUE(app.RunUntil([&] { return !old; }));
    EXPECT_TRUE(app.CanTap(screen()->backButton));
    TapCardIn(home(1));
    EXPECT_THAT(cardsInPainting(), ElementsAre(1, none, none));
    EXPECT_EQ(app.audio.CountOf(BundleAssets::Sound::whooshInLowAndFast.path), whooshes);

    // The menu's own elements come back from where the sandbox's opening puts them.
    Close();
    EXPECT_TRUE(app.CanTap(app.Get("Painting Creator Stand")));
    EXPECT_THAT(CardsOf(easel()), ElementsAre(1, none, none));
}

TEST_F(Sandbox, ThePickerOpensAgainOverTheSandboxInANewShapeAndItsAnswerCounts) {
    Open();
    PaintWithVariety();
    hands.Tap(scoringCard(Red));
    const Platform::Ref<MainMenuPaintingCreatorScreen> old = screen();
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    EXPECT_FALSE(old);
    // The picker has to be on top again, above a sandbox that still knows its cards.
    EXPECT_TRUE(dynamic_cast<SelectScoringCardScreen*>(director().flowWindow->navigationController->topScreen()));
    EXPECT_THAT(cardsOut(), ElementsAre(0, 2, 6));

    // The answer must reach the new sandbox, although the picker was first opened from the old
    // one.
    hands.PickScoringCard(Cards::variety().id);
    EXPECT_EQ(scoringCard(Red)->cardId(), Cards::variety().id);
    EXPECT_EQ(Ribbons(Red), 1);
    EXPECT_EQ(services().settingsStore.paintingCreatorScoringCards().front(), Cards::variety().id);
}

TEST_F(Sandbox, ACardThatIsHeldReachesThePaintingBeforeANewShapeIsLaidOut) {
    Open();
    const Platform::Ref<MainMenuPaintingCreatorScreen> old = screen();
    PickUpCardIn(home(5));
    app.display.ReportWindowSize({2000, 800});
    app.RunFrames(5);
    // The rebuild waits as long as a card is held, so the old screen is still there after five
    // frames. It is replaced once the card has landed in its layer.
    EXPECT_TRUE(old);

    app.MovePointerTo(TestApp::CenterOf(layer(2)), 8);
    app.Release();
    app.Settle();
    EXPECT_FALSE(old);
    EXPECT_THAT(cardsInPainting(), ElementsAre(none, none, 5));
    EXPECT_THAT(cardsOut(), ElementsAre(5));
}

TEST_F(Sandbox, ItOpensOnceAndTheBackKeyCountsOnlyFromThen) {
    app.Tap("Painting Creator Stand");
    app.RunFor(0.12);
    // The opening is still under way, so neither this second tap nor the key after it may count;
    // one sandbox has to be open in the end.
    app.TapAt(TestApp::CenterOf(app.Get("Painting Creator Stand")));
    app.PressKey(Key::Escape);
    app.Settle();
    EXPECT_EQ(director().flowWindow->navigationController->navigationStack().size(), 2u);

    app.PressKey(Key::Escape);
    app.Settle();
    EXPECT_FALSE(screen());
}

TEST_F(Sandbox, LeavingDropsACardThatIsHeldButKeepsOneThatIsInTheAir) {
    Open();
    PickUpCardIn(home(0));
    app.PressKey(Key::Escape);
    // Dropping the held card must also lift any ban on interaction, or the menu would stay locked.
    EXPECT_FALSE(InteractionState::isInteractionForbidden());
    app.Settle();
    app.Release();
    EXPECT_THAT(CardsOf(easel()), ElementsAre(none, none, none));

    Open();
    // A plain tap without settling leaves the card in flight when the key comes. It was already on
    // its way to the painting and therefore counts.
    app.Tap(home(1)->cardView->artCardView);
    app.PressKey(Key::Escape);
    app.Settle();
    EXPECT_FALSE(screen());
    EXPECT_THAT(CardsOf(easel()), ElementsAre(1, none, none));
}

} // namespace
