/*
 * Draws a painting from its card layers, background, title, swatches and ribbons. Initialize
 * creates the parts, SetUp or SetUpEmpty fills them and lays them out, and UpdatePainting then
 * changes the contents without a new layout. The cards in cards_ are the shared state: the title
 * and the swatches are derived from them, and the layers from the old and the new cards together.
 * Index 0 is the bottom layer, so searches for what is visible run backwards from the top.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"

#include "Bundle/BundleAssets.h"
#include "GameModel/Domain/ArtCard/ArtCardEntity.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/SwatchView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/RibbonViews.h"
#include "View/Scenes/UIControls/BasicButton.h"

namespace {

namespace Pictures = BundleAssets::Image::Gameplay;

constexpr int emptyBackgroundIndex = 4;
constexpr float layerAnimationDuration = 0.3f;
constexpr float layerOvershoot = 4;

// Cards are matched by model id, so another entity for the same card counts as held. Empty layers
// are skipped, but the card asked about must not be null.
bool Holds(const PaintingCards& cards, const ArtCardEntity* card) {
    return std::ranges::any_of(cards,
                               [card](const ArtCardEntity* held) { return held && held->model.id == card->model.id; });
}

void ShowCard(Image* layer, const ArtCardEntity* card) {
    layer->sprite = card ? BundleLoader::Load(Pictures::ArtCardForId(card->model.id)) : nullptr;
    // A tween that was cut short or has run its course may have left another scale on the layer.
    layer->node().SetScale(1);
    layer->SetActive(card != nullptr);
}

/// The half of the title that the topmost card of that side gives.
std::optional<std::string> TitleHalf(const PaintingCards& cards, ArtCardTitlePosition side) {
    // Cards are stored bottom first, so the reverse search meets the topmost one first. With left
    // titles on layers 0 and 2, layer 2 gives the words. Empty layers are passed over, and without
    // a match there is no half at all.
    const auto card = std::find_if(cards.rbegin(), cards.rend(), [side](const ArtCardEntity* candidate) {
        return candidate && candidate->model.titlePosition == side;
    });
    return card == cards.rend() ? std::nullopt : std::optional(Texts::Value((*card)->model.titleKey));
}

} // namespace

// The fixed measures in this class are meant for a view of this height, and rectScale() adapts
// them: at a default height of 340, a view 680 high doubles them.
Vec2 PaintingPreviewView::defaultSize() {
    return VarnelSettings::isDesktopPlatform() ? Vec2(173.58, 296.3) : Vec2(199, 340);
}

// This only creates the parts. Many get their size and place in InitializeLayout, which runs at
// the end of SetUp and SetUpEmpty, so one of those has to follow.
void PaintingPreviewView::Initialize() {
    UIView::Initialize();
    CreatePicture();
    CreateTitle();
    CreateSwatches();
    CreateRibbons();
}

void PaintingPreviewView::CreatePicture() {
    shadowImage_ = UIObject::CreateSlicedImage(this, "Shadow", Pictures::Painting::shadow, {},
                                               ThemeColor::Gameplay::Painting::shadow);
    frameImage_ = UIObject::CreateImage(this, "Frame Image", Pictures::Painting::frame);
    backgroundImage_ = UIObject::CreateSlicedImage(this, "Background", Pictures::Painting::background);
    textureImage_ = UIObject::CreateImage(this, "Texture", Pictures::Painting::cardtexture, {},
                                          ThemeColor::Gameplay::ArtCard::textureColor);

    backgroundArtImage = UIObject::CreateImage(this, "Background Art");
    backgroundArtImage->material = BundleLoader::Load(BundleAssets::Material::paintingBgDistortion);
    button_ = backgroundArtImage->node().AddComponent<BasicButton>();

    for (auto*& layer : artImages) {
        layer = UIObject::CreateImage(this, "Art");
        // The button belongs to the background art beneath, so the layers must not catch its taps.
        layer->isHitTarget = false;
        layer->SetActive(false);
    }
}

void PaintingPreviewView::CreateTitle() {
    titleBackgroundImage_ =
        UIObject::CreateImage(this, "Title Background", ThemeColor::Gameplay::ArtCard::titleBackgroundColor);
    titleBackgroundImage_->isHitTarget = false;

    const auto createLabel = [this](std::string name, TextAlignment alignment, float smallestSize) {
        auto* label = UIObject::CreateLabel(this, std::move(name), ThemeTextAttributes::Gameplay::paintingTitle,
                                            ThemeColor::Gameplay::ArtCard::title, alignment);
        label->isHitTarget = false;
        label->wraps = false;
        label->SetActive(false);
        // The scale is read at creation, so a later change of the view's height does not alter the
        // smallest font size. The same goes for the sizes of the swatch indicators and the
        // ribbons.
        EnableAutoSize(label, smallestSize * rectScale());
        return label;
    };
    leftTitleText = createLabel("Left Title", TextAlignment::Right, 7);
    rightTitleText = createLabel("Right Title", TextAlignment::Left, 7);
    combinedTitleText = createLabel("Combined Title", TextAlignment::Center, 8);
}

void PaintingPreviewView::CreateSwatches() {
    // An indicator takes its color from its place in artCardColorsInOrder, while UpdateSwatches
    // finds a swatch by the color's numeric value. The two orders must agree, or a swatch would
    // cover the indicator of another color.
    for (std::size_t column = 0; column < swatchIndicatorImages_.size(); ++column) {
        const auto dab = Pictures::Painting::SwatchIndicatorImageForColor(GameConstants::artCardColorsInOrder[column]);
        swatchIndicatorImages_[column] =
            UIObject::CreateImage(this, "Swatch Indicator", dab, dab.rawSize * 0.15f * rectScale());
        swatchIndicatorImages_[column]->isHitTarget = false;
    }

    swatchesContainer_ = UIObject::Create(this, "Swatches");
    // One group switches off hits for the whole container, so the swatches need no setting of
    // their own.
    swatchesContainer_->node().AddComponent<Group>()->takesHits = false;
    for (auto*& swatch : swatchViews) {
        swatch = UIObject::Create<SwatchView>(swatchesContainer_, {}, SwatchView::defaultSize);
        swatch->SetActive(false);
    }
}

void PaintingPreviewView::CreateRibbons() {
    const Vec2 ribbonSize = RibbonScoreView::defaultSize * 0.8f * rectScale();
    ribbonScoresContainer = UIObject::Create(this, "Ribbons", ribbonSize);
    ribbonScoresContainer->SetActive(false);
    ribbonScoreViews = CreateRibbonViews(ribbonScoresContainer, ribbonSize.x);
}

// The order matters: the swatches take their width from the art that LayOutPicture sizes, and the
// title band stands on the swatches' container.
void PaintingPreviewView::InitializeLayout() {
    LayOutPicture();
    LayOutSwatches();
    LayOutTitle();
    LayOutRibbons();
}

void PaintingPreviewView::LayOutPicture() {
    AnchorToStretchInParent(backgroundImage_);
    SetSize(frameImage_, size() + Vec2::Uniform(15));
    MatchSize(shadowImage_, frameImage_);
    AnchorTo(shadowImage_, ReferencePoint::Center, {10, -10});

    // The art is inset from the canvas by a margin that grows with the view: at the default size
    // of 199 by 340 it measures 193 by 334.
    const Vec2 artSize = size() - Vec2::Uniform(6 * rectScale());
    SetSize(textureImage_, artSize);
    SetSize(backgroundArtImage, artSize);
    for (auto* layer : artImages) {
        SetSize(layer, artSize);
    }
}

void PaintingPreviewView::LayOutSwatches() {
    const float spacing = 2 * rectScale();
    const auto count = static_cast<float>(swatchViews.size());
    // The swatches share what the gaps leave of the art's width. For an art 193 wide, gaps of 2
    // and five columns, that is (193 - 8) / 5 = 37. The height follows from the default
    // proportions.
    const float swatchWidth = (backgroundArtImage->width() - spacing * (count - 1)) / count;
    const Vec2 swatchSize = SwatchView::defaultSize * (swatchWidth / SwatchView::defaultSize.x);
    for (auto* swatch : swatchViews) {
        SetSize(swatch, swatchSize);
        swatch->UpdateLayout();
    }

    SetSize(swatchesContainer_, swatchSize);
    UILayout::StackToExpandHorizontally(swatchViews, swatchesContainer_, spacing);
    SetOffset(swatchesContainer_, ReferencePoint::Bottom, backgroundArtImage, {0, 5});
    // The indicators are centred on swatches that the stacking has already put in place, so this
    // has to come last.
    for (std::size_t column = 0; column < swatchViews.size(); ++column) {
        SetOffset(swatchIndicatorImages_[column], ReferencePoint::Center, swatchViews[column]);
    }
}

void PaintingPreviewView::LayOutTitle() {
    const Vec2 bandSize(backgroundArtImage->width(), 20 * rectScale());
    SetSize(titleBackgroundImage_, bandSize);
    SetOffset(titleBackgroundImage_, ReferencePoint::Bottom, ReferencePoint::Top, swatchesContainer_, {0, 2});

    // The halves meet at the middle of the band, each one unit short of half its width, while the
    // combined title has nearly the whole band. They can overlap because UpdateTitle shows one
    // label at most.
    SetSize(leftTitleText, bandSize.x / 2 - 1, bandSize.y);
    SetOffset(leftTitleText, ReferencePoint::Right, ReferencePoint::Center, titleBackgroundImage_);
    MatchSize(rightTitleText, leftTitleText);
    SetOffset(rightTitleText, ReferencePoint::Left, ReferencePoint::Center, titleBackgroundImage_);
    SetSize(combinedTitleText, bandSize.x - 2, bandSize.y);
    SetOffset(combinedTitleText, ReferencePoint::Center, titleBackgroundImage_);
}

void PaintingPreviewView::LayOutRibbons() {
    UILayout::StackToExpandVertically(ribbonScoreViews.values(), ribbonScoresContainer, 5);
    // This reads badgesPosition_, so SetUp has to store the side before it lays the view out. The
    // offset pushes the column 10 beyond the edge on that side.
    if (badgesPosition_ == BadgesPosition::Left) {
        AnchorTo(ribbonScoresContainer, ReferencePoint::TopLeft, {-10, 10});
    } else {
        AnchorTo(ribbonScoresContainer, ReferencePoint::TopRight, {10, 10});
    }
}

void PaintingPreviewView::SetUp(const PaintingData& paintingData, BadgesPosition badgesPosition, bool showBadgeScores) {
    badgesPosition_ = badgesPosition;
    ribbonScoresContainer->SetActive(showBadgeScores);
    // Completing the tween at once puts the ribbons in their popped-out state, even if an earlier
    // AnimateRibbons(false) had sunk them.
    AnimateRibbons(true).Complete();

    const auto scorePosition = badgesPosition == BadgesPosition::Left ? RibbonScoreView::ScorePosition::Left
                                                                      : RibbonScoreView::ScorePosition::Right;
    // The side of the score is set only here. UpdatePainting, which can run many times afterwards,
    // just changes the counts.
    for (const auto& [badgeType, count] : paintingData.badgeScores) {
        ribbonScoreViews.at(badgeType)->SetUp(badgeType, count, scorePosition);
    }

    UpdatePainting(paintingData, false);
    InitializeLayout();
}

void PaintingPreviewView::SetUpEmpty() {
    ribbonScoresContainer->SetActive(false);
    // A view that showed a painting before keeps none of its cards, title or swatches.
    UpdateLayers(std::exchange(cards_, {}), /*animated=*/false);
    UpdateTitle();
    UpdateSwatches();
    UpdateBackgroundImage(emptyBackgroundIndex);
    InitializeLayout();
}

void PaintingPreviewView::UpdatePainting(const PaintingData& paintingData, bool shouldAnimateImages) {
    // The exchange stores the new cards and hands over the old ones in one step. UpdateLayers
    // relies on this, as it reads cards_ for the new state and its argument for the previous one.
    UpdateLayers(std::exchange(cards_, paintingData.paintingState.artCards), shouldAnimateImages);
    UpdateTitle();
    UpdateSwatches();
    UpdateBackgroundImage(paintingData.paintingState.backgroundIndex);
    UpdateBadgeScores(paintingData.badgeScores);
}

// A card that only moves to another layer changes place without a tween. Going from {A, B, none}
// to {A, none, B}, layer 0 is left alone, layer 1 is cleared at once because B is still held, and
// layer 2 shows B at once because it was held before. Going from {A, B, none} to {A, C, none}, B
// vanishes at once and C pops out in its place.
void PaintingPreviewView::UpdateLayers(const PaintingCards& previousCards, bool animated) {
    for (std::size_t index = 0; index < artImages.size(); ++index) {
        Image* layer = artImages[index];
        const ArtCardEntity* card = cards_[index];
        const ArtCardEntity* previous = previousCards[index];
        // An unchanged layer may still be playing its tween, which is left to finish. Without
        // animation no layer is skipped, so running tweens are stopped and the final picture
        // stands at once.
        if (animated && card == previous) {
            continue;
        }

        // A sink that is still playing would hide the card that follows it.
        Tween& animation = layerAnimations_[index];
        animation.Kill();
        // Here previous cannot be null: the card is null, and equal pointers were skipped above.
        if (animated && !card && !Holds(cards_, previous)) {
            // The sprite has to stay until the sink is over, so the layer is cleared only on
            // completion.
            animation = TweenLibrary::SinkIn(layer, layerAnimationDuration, layerOvershoot).OnComplete([layer] {
                ShowCard(layer, nullptr);
            });
            continue;
        }

        ShowCard(layer, card);
        if (animated && card && !Holds(previousCards, card)) {
            layer->SetActive(false);
            animation = TweenLibrary::PopOut(layer, layerAnimationDuration, layerOvershoot);
        }
    }
}

void PaintingPreviewView::UpdateTitle() {
    const auto left = TitleHalf(cards_, ArtCardTitlePosition::Left);
    const auto right = TitleHalf(cards_, ArtCardTitlePosition::Right);
    // Both side labels get their text even while hidden, because the combined title is built from
    // them. A missing half becomes an empty text, so no old words remain.
    leftTitleText->text = left.value_or("");
    rightTitleText->text = right.value_or("");
    combinedTitleText->text = Texts::UI::Gameplay::PaintingTitle(leftTitleText->text, rightTitleText->text);

    // With one half, that side's label shows; with both, only the combined one; with none, no
    // label.
    leftTitleText->SetActive(left && !right);
    rightTitleText->SetActive(right && !left);
    combinedTitleText->SetActive(left && right);

    // A band with no words on it reads as a smudge across the picture.
    titleBackgroundImage_->SetActive(left || right);
}

void PaintingPreviewView::UpdateSwatches() {
    for (auto* swatch : swatchViews) {
        swatch->Release();
        // An active swatch marks its color as taken in the loop below, so they must all be
        // switched off first.
        swatch->SetActive(false);
    }

    // From the top card down, the first card with a band of a color claims that swatch. If the top
    // and the bottom card both have one, the top card's icons show, and the bottom card fills only
    // colors that are still free.
    for (auto card = cards_.rbegin(); card != cards_.rend(); ++card) {
        if (!*card) {
            continue;
        }
        for (const ColorBand& band : (*card)->model.icons) {
            SwatchView* swatch = swatchViews[static_cast<std::size_t>(band.color)];
            if (!swatch->isActive()) {
                swatch->SetUp(band.color, band.icons);
                swatch->UpdateLayout();
                swatch->SetActive(true);
            }
        }
    }
}

void PaintingPreviewView::UpdateBackgroundImage(std::optional<int> backgroundIndex) {
    SetPicture(backgroundArtImage, Pictures::PaintingBackgroundForIndex(backgroundIndex));
}

void PaintingPreviewView::UpdateBadgeScores(const PerBadgeType<int>& scoresPerBadgeType) {
    for (const auto& [badgeType, count] : scoresPerBadgeType) {
        ribbonScoreViews.at(badgeType)->SetScore(count);
    }
}

// Nothing in this class shows these three again, so the view stays borderless through later calls
// of SetUp. The texture stays visible.
void PaintingPreviewView::DisplayWithoutBorders() {
    for (auto* border : {shadowImage_, frameImage_, backgroundImage_}) {
        border->SetActive(false);
    }
}

Tween PaintingPreviewView::AnimateRibbons(bool shouldPopOut) {
    return AnimateRibbonViews(this, ribbonScoreViews, shouldPopOut, 0.05f);
}

void PaintingPreviewView::SetButtonEnabled(bool enabled) {
    button_->interactable = enabled;
}

Observable<Unit> PaintingPreviewView::tapped() const {
    return button_->tapped();
}
