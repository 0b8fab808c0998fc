/*
 * Draws a card as masked art with a frame, a title and an optional ribbon, all scaled by the
 * view's height. `Initialize` builds the parts once. `SetUp` then fills them and may be called
 * again for another card. It also stores the card and index that a later tap reports.
 */
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardPreview.h"

#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/MainMenu.h"
#include "GameModel/Domain/Library/Library.h"
#include "Texts/Texts.h"
#include "View/Scenes/UIControls/BasicButton.h"

namespace Pictures = BundleAssets::Image::MainMenu::LocalGameTab;

Vec2 ScoringCardPreview::defaultSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(279, 54) : Vec2(286, 60);
}

void ScoringCardPreview::Initialize() {
    UIView::Initialize();
    // The measures below are for the default height. A view 90 high, where the default is 60, gets
    // a scale of 1.5.
    const float scale = height() / defaultSize().y;
    CreatePicture(scale);
    CreateTitle(scale);

    ribbonImage = UIObject::CreateImage(this, "Ribbon", Color::white, Vec2(43.57, 72.608) * scale);
    AnchorTo(ribbonImage, ReferencePoint::Left);
    ribbonImage->SetActive(false);
}

void ScoringCardPreview::CreatePicture(float scale) {
    auto* mask = UIObject::CreateSlicedImage(this, "Mask", Pictures::scoringCardPreviewBackgroundMask);
    mask->node().AddComponent<Mask>(Mask::Shape::Picture);
    AnchorToStretchInParent(mask);

    // The art is a child of the mask and so is cut to its shape. The button sits on the art, which
    // is why the frame and title above it must not be hit targets.
    backgroundImage_ = UIObject::CreateImage(mask, "Background", Color::white, size());
    button_ = backgroundImage_->node().AddComponent<BasicButton>();

    // At scale 1, a view of 286 by 60 gets a frame of 289 by 62. As a sibling of the mask, the
    // frame is not cut by it.
    const Vec2 frameSize = size() + Vec2(3, 2) * scale;
    UIObject::CreateSlicedImage(this, "Frame", Pictures::scoringCardPreviewFrame, frameSize)->isHitTarget = false;
}

void ScoringCardPreview::CreateTitle(float scale) {
    auto* background = UIObject::CreateImage(this, "Title Background", Pictures::scoringCardPreviewTitleBackground,
                                             Vec2(180, 55) * scale);
    background->isHitTarget = false;

    cardNameText =
        UIObject::CreateLabel(this, "Card Name", ThemeTextAttributes::MainMenu::LocalGameTab::scoringCardPreviewName,
                              ThemeColor::MainMenu::LocalGameTab::scoringCardPreviewName);
    cardNameText->isHitTarget = false;
    cardNameText->wraps = false;
    // The text size stops growing at 15 while its box goes on: scale 0.8 gives 12, but scale 1.5
    // still gives 15.
    EnableAutoSize(cardNameText, 15 * std::min(scale, 1.f));
    SetSize(cardNameText, Vec2(155, 28) * scale);
    SetOffset(cardNameText, ReferencePoint::Center, background, {5 * scale, 0});
}

void ScoringCardPreview::SetUp(const std::optional<ScoringCardId>& scoringCardId, int cardIndex,
                               std::optional<PointsBadgeType> badgeType) {
    cardId_ = scoringCardId;
    cardIndex_ = cardIndex;

    if (cardId_) {
        SetPicture(backgroundImage_, Pictures::ScoringCardPreviewBackgroundForId(*cardId_));
        cardNameText->text = Texts::Value(Library::ScoringCard::WithId(*cardId_).titleKey);
    } else {
        SetPicture(backgroundImage_, Pictures::scoringCardPreviewRandomBackground);
        cardNameText->text = Texts::Value(Texts::UI::MainMenu::randomScoringCardTitle);
    }

    // Set in both cases, so that a preview used again without a badge loses its earlier ribbon.
    ribbonImage->SetActive(badgeType.has_value());
    if (badgeType) {
        SetPicture(ribbonImage, BundleAssets::Image::Gameplay::RibbonImageForBadgeType(*badgeType));
    }
}

void ScoringCardPreview::EnableSelection(bool enable) {
    button_->interactable = enable;
}

Observable<ScoringCardPreview::Tap> ScoringCardPreview::cardTapped() const {
    // The fields are read at the tap, so a stream taken before a later `SetUp` reports the new
    // card. It refers to this preview and must not deliver taps after the preview is gone.
    return button_->tapped().Select([this] { return Tap{cardId_, cardIndex_}; });
}
