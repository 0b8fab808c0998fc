/*
 * Adds a box to the checkbox and shows the tick over it only while checked.
 */
#include "View/Scenes/GameScene/Components/InGameCheckboxView.h"

#include "Bundle/Images/Icons.h"

void InGameCheckboxView::Initialize() {
    CheckboxView::Initialize();
    UIObject::CreateAspectImage(checkmarkButton, "Box", BundleAssets::Image::Icons::inGameCheckmarkBoxIcon, size());

    SetPicture(checkmarkImage, BundleAssets::Image::Icons::inGameCheckmarkIcon);
    AnchorTo(checkmarkImage, ReferencePoint::Center, {2, 2});
    // The box was created after the tick and would otherwise cover it.
    checkmarkImage->node().SetAsLastSibling();
    UpdateMark();
}
