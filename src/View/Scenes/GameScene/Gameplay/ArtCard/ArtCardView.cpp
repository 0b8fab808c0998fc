/*
 * Builds an art card from layered images, a title strip and one swatch per colour, then fills and
 * arranges them for a given card entity. `Initialize` creates the elements once; `SetUp` may run
 * again on the same view, since views are pooled, and therefore resets the swatches before showing
 * those of the new card. Layout depends on the view's current size and goes from the foot of the
 * card upwards: the swatch row first, then the title strip on top of it, then the text on the
 * strip.
 */
#include "View/Scenes/GameScene/Gameplay/ArtCard/ArtCardView.h"

#include "Bundle/Images/Gameplay.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Controllers/AnimationHelper.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/SwatchView.h"
#include "View/Scenes/UIControls/BasicButton.h"

namespace {

namespace Pictures = BundleAssets::Image::Gameplay;
namespace Colors = ThemeColor::Gameplay::ArtCard;

/// Around the colour bands, and between them and the title.
constexpr float margin = 5;
constexpr float swatchSpacing = 2;

} // namespace

// Both sizes keep the proportions of `defaultSize`, about 0.58 wide to 1 high. The title layout
// relies on this, as it scales by height alone.
Vec2 ArtCardView::sizeInInventory() {
    return VarnelSettings::hasLessVerticalAndExtraHorizontalSpace() ? Vec2(115.36, 197.36) : Vec2(93.5, 160);
}

void ArtCardView::Initialize() {
    UIView::Initialize();
    CreateFace();
    CreateTitle();
    CreateSwatches();
}

void ArtCardView::CreateFace() {
    blurImage = UIObject::CreateImage(this, "BlurImage", Pictures::artCardBlur, {}, Colors::blur);
    backgroundImage = UIObject::CreateSlicedImage(this, "BackgroundImage", Pictures::artCardBg, {}, Colors::background);
    // The button sits on the background, so the picture, frame and title drawn over it are not hit
    // targets; otherwise they would catch its taps.
    button_ = backgroundImage->node().AddComponent<BasicButton>();
    artImage = UIObject::CreateImage(this, "ArtImage");
    artImage->isHitTarget = false;
    frameImage = UIObject::CreateSlicedImage(this, "FrameImage", Pictures::artCardFrame, {}, Colors::frame);
    frameImage->isHitTarget = false;
}

void ArtCardView::CreateTitle() {
    titleBackgroundImage = UIObject::CreateImage(this, "TitleBackground", Colors::titleBackgroundColor);
    titleBackgroundImage->isHitTarget = false;
    titleText = UIObject::CreateLabel(this, "Title", ThemeTextAttributes::Gameplay::artCardTitle, Colors::title);
    titleText->isHitTarget = false;
    titleText->wraps = false;
    titleText->maxNarrowingPercent = 15;
}

void ArtCardView::CreateSwatches() {
    swatchesContainer = UIObject::Create(this, "Icons");
    for (SwatchView*& swatchView : swatchViews) {
        swatchView = UIObject::Create<SwatchView>(swatchesContainer);
        swatchView->SetActive(false);
    }
}

// Size the view before calling this. The entity is kept as a bare pointer and must outlive its use
// here; after a null, `cardEntity()` is null although the old picture stays.
void ArtCardView::SetUp(const ArtCardEntity* cardEntity) {
    cardEntity_ = cardEntity;
    if (!cardEntity) {
        return;
    }
    const ArtCardModel& model = cardEntity->model;
    SetPicture(artImage, Pictures::ArtCardForId(model.id));
    titleText->text = Texts::Value(model.titleKey);

    for (SwatchView* swatchView : swatchViews) {
        swatchView->SetActive(false);
    }
    for (const ColorBand& band : model.icons) {
        // The colour's enum value is the index, so the enum and the array must stay in step.
        SwatchView* swatchView = swatchViews.at(static_cast<std::size_t>(band.color));
        swatchView->SetUp(band.color, band.icons);
        swatchView->SetActive(true);
    }

    // The title is placed against the swatch row, so the row has to be laid out before it.
    LayOutFace();
    LayOutSwatches();
    LayOutTitle(model.titlePosition);
}

void ArtCardView::LayOutFace() {
    for (Image* layer : {blurImage, backgroundImage, frameImage}) {
        MatchSize(layer, this);
    }
    StretchIn(artImage, this, {1, 1}, Pictures::artCardBg.contentInsets());
}

void ArtCardView::LayOutSwatches() {
    const auto count = static_cast<float>(swatchViews.size());
    const float rowWidth = width() - 2 * margin;
    // The row is divided among all colours, not just those the card shows, so bands are equally
    // wide on every card of the same size.
    const float swatchWidth = (rowWidth - (count - 1) * swatchSpacing) / count;
    const Vec2 swatchSize = SwatchView::defaultSize * (swatchWidth / SwatchView::defaultSize.x);

    for (SwatchView* swatchView : swatchViews) {
        SetSize(swatchView, swatchSize);
        // `SetUp` laid the swatch's icons out for its former size, so they are arranged again now
        // that the size is known.
        swatchView->UpdateLayout();
    }
    UILayout::StackToExpandHorizontally(swatchViews, swatchesContainer, swatchSpacing);
    SetHeight(swatchesContainer, swatchSize.y);
    AnchorTo(swatchesContainer, ReferencePoint::Bottom, {0, margin});
}

void ArtCardView::LayOutTitle(ArtCardTitlePosition titlePosition) {
    const float rectScale = height() / defaultSize.y;
    const Vec2 stripSize(width() / 2 - margin, 16 * rectScale);
    const bool isLeft = titlePosition == ArtCardTitlePosition::Left;
    const float outwards = isLeft ? -1 : 1;

    SetSize(titleBackgroundImage, stripSize);
    SetOffset(titleBackgroundImage, ReferencePoint::Bottom, ReferencePoint::Top, swatchesContainer,
              {outwards * stripSize.x / 2, margin});

    EnableAutoSize(titleText, 7 * rectScale, ThemeTextAttributes::Gameplay::artCardTitle.size);
    SetSize(titleText, stripSize.x - 4, stripSize.y);
    SetOffset(titleText, isLeft ? ReferencePoint::Right : ReferencePoint::Left, titleBackgroundImage,
              {outwards * 2 * rectScale, 0});
}

Observable<Unit> ArtCardView::tapped() const {
    return button_->tapped();
}

bool ArtCardView::isInteractable() const {
    return button_->interactable;
}

void ArtCardView::SetIsInteractable(bool isInteractable) {
    button_->interactable = isInteractable;
}

// The three margins are the gap under the swatches, the gap between them and the title, and the
// gap left above the title once it is up. Ends are counted from the present positions, so calls
// must alternate between up and down, each after the last has finished.
Tween ArtCardView::MoveElements(bool moveUp, float duration) {
    const float travel = height() - titleBackgroundImage->height() - swatchesContainer->height() - 3 * margin;
    const Sequence moves(this);
    // The title text is a sibling of its strip, not a child, so it has to be moved as well.
    for (const AnyNode element : NodeList{titleBackgroundImage, titleText, swatchesContainer}) {
        const float end = element->localPosition().y + (moveUp ? travel : -travel);
        moves.Insert(0, Tweens::MoveLocalY(element, end, duration).SetEase(Ease::InQuad));
    }
    return moves;
}

void ArtCardView::ResetAnimationProperties() {
    AnimationHelper::ResetDefaultAnimationProperties(this);
}

ArtCardView* ArtCardView::TakeDuplicateFromPool() const {
    auto* duplicate = Pool::Take<ArtCardView>();
    MatchSize(duplicate, this);
    duplicate->SetUp(cardEntity_);
    return duplicate;
}

void ArtCardView::Release() {
    AnimationHelper::ReleaseToPool(this);
}
