#include "GameModel/Domain/Library/Library.h"
#include "GameModel/GameDependencies.h"
#include "Platform/Text/TextLayout.h"
#include "Support/App/TestScene.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/SwatchView.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/BlackRibbonsView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class CardViews : public testing::Test {
protected:
    const ArtCardEntity* Card(std::size_t index) const {
        return game->gameEntities->ArtCardForId(Library::ArtCard::all()[index].id);
    }

    /// Each value with what hangs under it: "." black ribbons, "*" a ribbon won, "~" a pulsing one.
    static std::string Describe(const ScoringCardPointsPerBadgeView& strip) {
        std::string text;
        for (const auto& step : strip.steps()) {
            if (step.verticalLineImage && step.verticalLineImage->isActive()) {
                text += "|";
            }
            if (step.pointsText->isActive()) {
                text += step.pointsText->text;
            }
            if (step.collectableRibbonImage->isActive()) {
                text += step.pulse.isActive() ? "~" : "*";
            } else if (step.blackRibbonsView->isActive()) {
                text += ".";
            }
        }
        return text;
    }

    const std::shared_ptr<GameDependencies> game = GameDependencies::Create();
    TestScene scene;
};

TEST_F(CardViews, AReusedCardShowsOnlyItsOwnBandsEachInItsColoursColumn) {
    auto* view = UIObject::Create<ArtCardView>(scene.window, {}, ArtCardView::defaultSize);
    const Rect bounds = view->node().worldBounds();

    for (std::size_t index = 0; index < Library::ArtCard::all().size(); ++index) {
        const ArtCardModel& model = Card(index)->model;
        SCOPED_TRACE(model.id.ToString());
        view->SetUp(Card(index));

        std::vector<ArtCardColor> columns;
        for (const SwatchView* swatch : scene.All<SwatchView>()) {
            const float share = (TestDevice::CenterOf(swatch).x - bounds.origin.x) / bounds.size.x;
            columns.push_back(GameConstants::artCardColorsInOrder.at(static_cast<std::size_t>(share * 5)));
        }
        EXPECT_THAT(columns, ElementsAre(model.icons[0].color, model.icons[1].color));
        EXPECT_EQ(TestDevice::CenterOf(view->titleText).x < bounds.center().x,
                  model.titlePosition == ArtCardTitlePosition::Left);
    }
}

TEST_F(CardViews, AMarketSlotWithoutACardShowsNothingOfItsLastOne) {
    auto* market = UIObject::Create<MarketView>(scene.window, {}, {0, 200});
    market->SetUp({{Card(0), 0}, {Card(1), 0}, {Card(2), 0}, {Card(3), 0}, {Card(4), 3}});
    MarketArtCardView* last = market->marketArtCardViews.back();
    EXPECT_THAT(scene.All<InspirationTokenView>(), ElementsAre(last->inspirationTokenView));
    EXPECT_EQ(scene.TextOf(last->inspirationTokenView), "3");

    last->tapped().Subscribe(last, [] { ADD_FAILURE() << "An empty slot was tapped"; });
    market->SetUp({{Card(1), 0}, {Card(2), 0}, {Card(3), 0}, {Card(5), 0}, {}});
    scene.TapAt(TestDevice::CenterOf(last));
    EXPECT_FALSE(scene.Shows(Texts::Value(Card(4)->model.titleKey)));
    EXPECT_FALSE(scene.Shows("3"));
}

TEST_F(CardViews, ATakenCardIsSentToWhereItThenLiesInTheHand) {
    auto* inventory = UIObject::Create<InventoryView>(scene.window, {}, InventoryView::PreferredSize());
    InventoryCardCollectionView* hand = inventory->cardCollectionView;
    InventoryCardCollectionView::Cards cards;
    hand->SetUp(cards);

    for (int index = 0; index < GameConstants::maxCardsInHand; ++index) {
        const Vec2 destination = hand->PositionForCardAfterAdding(index);
        cards.push_back(Card(index));
        hand->InsertCard(index, cards, /*inspirationTokens=*/2);
        scene.Settle();

        const InventoryArtCardView* added = hand->LastItemInCollection()->cardView;
        EXPECT_LT((TestDevice::CenterOf(added) - destination).length(), 0.01f) << index;
        EXPECT_LE(added->node().worldBounds().max().x, hand->node().worldBounds().max().x);
        EXPECT_THAT(scene.All<InspirationTokenView>(&hand->node()), ElementsAre(added->inspirationTokenView));
    }
}

TEST_F(CardViews, ThePointsStripFollowsTheRibbons) {
    auto& strip = *UIObject::Create<ScoringCardPointsPerBadgeView>(scene.window);

    strip.SetUp({1, 4, 9, 16}, 1, PointsBadgeType::Red);
    EXPECT_EQ(Describe(strip), "1*|4.|9.|16.");

    strip.UpdateCollectableRibbons(1, 2);
    EXPECT_EQ(Describe(strip), "1*|4~|9~|16.");

    strip.UpdateCollectableRibbons(1, 0);
    EXPECT_EQ(Describe(strip), "1*|4.|9.|16.");

    strip.UpdateCollectableRibbons(1, 7);
    strip.SetUp({2, 5, 11}, 5, PointsBadgeType::Blue);
    EXPECT_EQ(Describe(strip), "2*|5*|11*");
}

TEST_F(CardViews, NoScoringCardShowsRawMarkupInAnyLanguage) {
    auto* view = UIObject::Create<ScoringCardView>(scene.window, {}, ScoringCardView::defaultSize);
    for (const std::string_view language : Texts::languageCodes) {
        Texts::LoadTexts(language);
        for (const ScoringCardModel& model : Library::ScoringCard::all()) {
            for (const auto style : {ScoringCardStyle::Normal, ScoringCardStyle::Expanded}) {
                view->SetUp(model, style);
                EXPECT_EQ(scene.TextOf("Condition").find_first_of("{}<"), std::string::npos)
                    << language << " " << model.id.ToString();
            }
        }
    }
    Texts::LoadTexts("en-us");
}

TEST_F(CardViews, AScoringCardsNameIsInThePlayersLanguageAndKeepsClearOfItsPicturesDecorations) {
    // At this size a unit of the card is a unit of the screen.
    auto* view = UIObject::Create<ScoringCardView>(scene.window, {}, {205.21f, 124.11f});
    const Rect card = view->node().worldBounds();
    const Label& title = *view->titleText;

    // The pictures leave their top 40 units to the name, and keep their decorations outside x = 41 to 163.
    const Rect room{card.origin + Vec2(41, card.size.y - 40), {122, 40}};
    for (const std::string_view language : Texts::languageCodes) {
        Texts::LoadTexts(language);
        for (const ScoringCardModel& model : Library::ScoringCard::all()) {
            SCOPED_TRACE(std::string(language) + " " + model.id.ToString());
            view->SetUp(model, ScoringCardStyle::Normal);
            EXPECT_EQ(scene.FindText(Texts::Value(model.titleKey)), &title.node());

            const Rect& lines = title.layout().bounds;
            const Rect ink{title.node().worldBounds().origin + lines.origin - Vec2::Uniform(title.haloWidth),
                           lines.size + Vec2::Uniform(2 * title.haloWidth)};
            EXPECT_TRUE(room.Contains(ink.origin) && room.Contains(ink.max()))
                << ink.origin.x - card.origin.x << " to " << ink.origin.x + ink.size.x - card.origin.x;
            if (language == "en-us") {
                // As large and as wide as the names that were painted on the pictures.
                EXPECT_EQ(title.layout().fontSize, ThemeTextAttributes::Gameplay::Scoring::scoringCardTitle.size);
                EXPECT_EQ(title.layout().glyphs.front().size.x, title.layout().glyphs.front().size.y);
            }
        }
    }
    Texts::LoadTexts("en-us");

    view->SetUpAsRandom();
    EXPECT_FALSE(title.node().isActive());
}

TEST_F(CardViews, ATokenCountOfTwoDigitsStaysInsideItsRoundBadgeAsOneDigitDoes) {
    for (const auto position : {InspirationTokenView::Position::Default, InspirationTokenView::Position::Hud}) {
        std::optional<float> digitHeight;
        for (const int count : {4, 10, 14, 88}) {
            SCOPED_TRACE(count);
            auto* token = UIObject::Create<InspirationTokenView>(scene.window, {}, {26, 26});
            token->SetPosition(position);
            token->SetNumber(count);
            scene.Settle();
            const Rect badge = token->scoreText->node().parent()->FindChild("ScoreImage")->worldBounds();
            const auto ink = TestDevice::InkOf(*token->scoreText);
            ASSERT_TRUE(ink);

            // Every corner of the digits lies well inside the rim, and the digits stay as tall as one alone.
            const float radius = badge.size.x / 2;
            for (const Vec2 corner :
                 {ink->bounds.origin, ink->bounds.max(), Vec2(ink->bounds.origin.x, ink->bounds.max().y),
                  Vec2(ink->bounds.max().x, ink->bounds.origin.y)}) {
                EXPECT_LE((corner - badge.center()).length(), 0.9f * radius);
            }
            EXPECT_GE(ink->bounds.origin.x - badge.origin.x, 0.12f * badge.size.x);
            EXPECT_GE(badge.max().x - ink->bounds.max().x, 0.12f * badge.size.x);
            digitHeight = digitHeight.value_or(ink->bounds.size.y);
            EXPECT_GE(ink->bounds.size.y, 0.8f * *digitHeight);
        }
    }
}

} // namespace
