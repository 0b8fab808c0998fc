/*
 * Fills itself with as many equal ribbon images as the constructor was told, then takes its height
 * from one ribbon and stacks them in a row.
 */
#include "View/Scenes/GameScene/Gameplay/Scoring/BlackRibbonsView.h"

#include "Bundle/Images/Gameplay.h"

void BlackRibbonsView::Initialize() {
    UIView::Initialize();
    std::vector<Image*> ribbonImages(static_cast<std::size_t>(numberOfRibbons_));
    for (Image*& image : ribbonImages) {
        image = UIObject::CreateImage(this, "Ribbon", BundleAssets::Image::Gameplay::Scoring::blackRibbon, ribbonSize);
    }
    SetHeight(this, ribbonSize.y);
    UILayout::StackToExpandHorizontally(ribbonImages, this, 2);
}
