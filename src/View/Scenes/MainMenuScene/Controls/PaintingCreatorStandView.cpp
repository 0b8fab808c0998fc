/*
 * Shows a painting, or an empty canvas, on a picture of an easel that is the button.
 */
#include "View/Scenes/MainMenuScene/Controls/PaintingCreatorStandView.h"

#include "Bundle/Images/MainMenu.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"

void PaintingCreatorStandView::Initialize() {
    UIView::Initialize();
    auto* standImage = UIObject::CreateImage(this, "Stand Image", BundleAssets::Image::MainMenu::paintingStandImage);
    button = standImage->node().AddComponent<BasicButton>();
    AnchorToStretchInParent(standImage);

    // Where the picture of the easel holds its canvas.
    paintingPreviewView = UIObject::Create<PaintingPreviewView>(this, "Painting", size() * Vec2(0.77856f, 0.68136f));
    // Size and offset are shares of the view's size when Initialize runs, so it must be set by
    // then. A view of 100 by 100 gets a painting of about 77.9 by 68.1, its centre 3.3 left of and
    // 13.2 above the middle.
    AnchorTo(paintingPreviewView, ReferencePoint::Center, size() * Vec2(-0.03257f, 0.13205f));
    paintingPreviewView->node().rotation = -0.9f;
    // Lets taps on the painting through to the easel's button.
    paintingPreviewView->varnelGroup->takesHits = false;
}

void PaintingCreatorStandView::SetUp(const std::optional<PaintingData>& paintingData) {
    if (paintingData) {
        paintingPreviewView->SetUp(*paintingData, PaintingPreviewView::BadgesPosition::Left, /*showBadgeScores=*/false);
    } else {
        paintingPreviewView->SetUpEmpty();
    }
    paintingPreviewView->DisplayWithoutBorders();
}
