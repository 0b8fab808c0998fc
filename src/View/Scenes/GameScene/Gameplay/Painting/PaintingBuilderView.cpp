/*
 * Stacks a preview of the painting in progress over the button that ends the turn, and sets its
 * own height from the two. Initialize creates both children, so SetUp, which only passes the data
 * on to the preview, has to come after it.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingBuilderView.h"

#include "Texts/Texts.h"

void PaintingBuilderView::Initialize() {
    UIView::Initialize();
    paintingPreviewView = UIObject::Create<PaintingPreviewView>(this, {}, PaintingPreviewView::SizeForWidth(width()));
    // The preview is only for looking at here; finishButtonTapped reports the button below it.
    paintingPreviewView->SetButtonEnabled(false);

    finishPaintingButton = UIObject::Create<ActionButton>(this, "Finish Painting", {width() + 20, 60});
    finishPaintingButton->SetStyle(ActionButton::Style::WithTextAndHelperText, ActionButton::ColorStyle::Green);
    finishPaintingButton->SetText(Texts::Value(Texts::UI::Button::finishPainting),
                                  Texts::Value(Texts::UI::Button::andEndTurn), TextAlignment::Center,
                                  FontStyles::Normal, VarnelSettings::hasExtraVerticalSpace() ? 22.f : 28.f);

    // The gap is 2% of the height that the view was created with, so it has to be read before
    // SetHeight replaces that height.
    const float gap = 0.02f * height();
    SetHeight(this, paintingPreviewView->height() + gap + finishPaintingButton->height());
    AnchorTo(paintingPreviewView, ReferencePoint::Top);
    AnchorTo(finishPaintingButton, ReferencePoint::Bottom, {0, -gap});
}

void PaintingBuilderView::SetUp(const PaintingData& paintingInProgressData) {
    paintingPreviewView->SetUp(paintingInProgressData, PaintingPreviewView::BadgesPosition::Right, true);
}

Tween PaintingBuilderView::SinkInActionButton() {
    return TweenLibrary::SinkIn(finishPaintingButton, 0.3f, 4);
}
