/*
 * Checks how a preview of three layers turns its cards into a title, swatch symbols and
 * animations, where a later layer lies on top of an earlier one. Tests hand over the layers, with
 * null for an empty one, then read the visible texts, count pictures or look at the layer images
 * after a few frames. The fixture owns the library cards it hands out, so the preview can be given
 * plain pointers.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"

#include "GameModel/Domain/ArtCard/ArtCardEntity.h"
#include "GameModel/Domain/Library/Library.h"
#include "Support/App/TestScene.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/SwatchView.h"

#include <gmock/gmock.h>

#include <deque>
#include <set>

namespace {

class PaintingPreview : public testing::Test {
protected:
    PaintingPreview() { preview->SetUp({}, PaintingPreviewView::BadgesPosition::Left, false); }

    /// A card that has not been asked for before.
    const ArtCardEntity* NewCard(ArtCardTitlePosition side) {
        // The search goes on from where the last one stopped, so cards skipped for having the
        // other side are not returned later. The rest of the library must still hold a card of the
        // requested side.
        const auto library = Library::ArtCard::all();
        while (library[nextInLibrary].titlePosition != side) {
            ++nextInLibrary;
        }
        // A deque does not move its elements when it grows at the end, so pointers handed out
        // earlier stay valid. A vector would break them.
        return &cards.emplace_back(library[nextInLibrary++]);
    }

    void Show(const PaintingCards& layers) { preview->UpdatePainting({{.artCards = layers}, {}}, true); }

    static std::string Title(const ArtCardEntity* card) { return Texts::Value(card->model.titleKey); }

    // A scale other than 1 means that the layer is still coming or going.
    bool IsAtRest(std::size_t layer) const {
        const Image* image = preview->artImages.at(layer);
        return image->isActive() && image->sprite && image->node().scale == Vec2(1, 1);
    }

    TestScene scene;
    // The deque and the index must be declared before the three cards below, whose initializers
    // call NewCard and use both.
    std::deque<ArtCardEntity> cards;
    std::size_t nextInLibrary = 0;
    PaintingPreviewView* preview =
        UIObject::Create<PaintingPreviewView>(scene.window, {}, PaintingPreviewView::defaultSize());
    const ArtCardEntity* left = NewCard(ArtCardTitlePosition::Left);
    const ArtCardEntity* otherLeft = NewCard(ArtCardTitlePosition::Left);
    const ArtCardEntity* right = NewCard(ArtCardTitlePosition::Right);
};

TEST_F(PaintingPreview, TheTopmostCardOfEachSideNamesThePaintingOnABandThatOnlyAWordBrings) {
    // In the first case the last layer beats the first for the left half, and the left half is
    // written first although its card lies above the right one. The second case swaps the two left
    // cards.
    const std::pair<PaintingCards, std::vector<std::string>> cases[] = {
        {{left, right, otherLeft}, {Title(otherLeft) + " " + Title(right)}},
        {{otherLeft, left, nullptr}, {Title(left)}},
        {{nullptr, nullptr, right}, {Title(right)}},
        {{}, {}},
    };
    for (const auto& [layers, texts] : cases) {
        Show(layers);
        EXPECT_EQ(scene.VisibleTexts(), texts);
        EXPECT_EQ(scene.Find("Title Background") != nullptr, !texts.empty());
    }
}

TEST_F(PaintingPreview, TheTwoHalvesOfATitleAreJoinedAsTheLanguageJoinsWords) {
    const std::set<std::string_view> writtenWithoutSpaces{"ja", "zh"};
    for (const std::string_view language : Texts::languageCodes) {
        Texts::LoadTexts(language);
        // Shown again after each change of language, so that the title is built from the texts
        // just loaded.
        Show({left, right, nullptr});
        const std::string space = writtenWithoutSpaces.contains(language) ? "" : " ";
        EXPECT_EQ(scene.VisibleTexts(), std::vector{Title(left) + space + Title(right)}) << language;
    }
    // The loaded texts are static state that outlives this test, so English is restored for the
    // tests that follow.
    Texts::LoadTexts("en-us");
}

TEST_F(PaintingPreview, ASwatchShowsTheSymbolsOfTheTopmostCardThatCoversIt) {
    const ArtCardIcon hue{ArtCardIconType::Icon, ArtCardIconElement::Hue};
    const ArtCardIcon tone{ArtCardIconType::Icon, ArtCardIconElement::Tone};
    ArtCardModel lowerModel = left->model;
    ArtCardModel upperModel = right->model;
    lowerModel.icons = {{{ArtCardColor::Red, {hue}}, {ArtCardColor::Green, {hue, tone}}}};
    upperModel.icons = {{{ArtCardColor::Green, {tone}}, {ArtCardColor::Purple, {hue}}}};
    const ArtCardEntity lower(lowerModel);
    const ArtCardEntity upper(upperModel);

    // A swatch that shows has a picture of its own, and one for each symbol.
    const auto picturesPerSwatch = [this] {
        std::vector<std::size_t> counts;
        for (auto* swatch : preview->swatchViews) {
            counts.push_back(swatch->isActive() ? scene.All<Image>(&swatch->node()).size() : 0);
        }
        return counts;
    };
    Show({&lower, &upper, nullptr});
    // Green lies in the middle. The upper card covers it with one symbol, which makes 2 pictures;
    // with the cards swapped it shows two symbols, which makes 3. Symbols of a covered card are
    // not added.
    EXPECT_THAT(picturesPerSwatch(), testing::ElementsAre(2, 0, 2, 0, 2));
    Show({&upper, &lower, nullptr});
    EXPECT_THAT(picturesPerSwatch(), testing::ElementsAre(2, 0, 3, 0, 2));
}

TEST_F(PaintingPreview, OnlyCardsThatComeOrGoAreAnimated) {
    Show({nullptr, left, right});
    scene.RunFrames(2);
    EXPECT_FALSE(IsAtRest(1));
    scene.Settle();

    // Both cards move down a layer but neither is new, so they are at rest at once, and the layer
    // left empty goes out without an animation.
    Show({left, right, nullptr});
    scene.RunFrames(2);
    EXPECT_TRUE(IsAtRest(0) && IsAtRest(1));
    EXPECT_FALSE(preview->artImages[2]->isActive());

    // Here a card really leaves: its layer stays active while it animates and goes out once the
    // scene has settled.
    Show({left, nullptr, nullptr});
    scene.RunFrames(2);
    EXPECT_TRUE(preview->artImages[1]->isActive());
    scene.Settle();
    EXPECT_FALSE(preview->artImages[1]->isActive());
}

TEST_F(PaintingPreview, ACardThatArrivesWhileItsLayerIsSinkingStays) {
    Show({left, nullptr, nullptr});
    scene.Settle();
    // The layer is 0.1 seconds into its exit when the next card comes. The end of that exit must
    // not switch the layer off under the new card.
    Show({});
    scene.RunFor(0.1);
    Show({right, nullptr, nullptr});
    scene.Settle();
    EXPECT_TRUE(IsAtRest(0));
}

} // namespace
