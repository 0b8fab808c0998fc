/*
 * Tints the checkbox's mark pink and picks its picture, a tick or a cross, already during
 * Initialize, so an unchecked box is not blank.
 */
#include "View/Scenes/MainMenuScene/Controls/MainMenuCheckboxView.h"

#include "Bundle/Images/Icons.h"

void MainMenuCheckboxView::Initialize() {
    CheckboxView::Initialize();
    checkmarkImage->color = ThemeColor::pink;
    UpdateMark();
}

void MainMenuCheckboxView::UpdateMark() {
    namespace Icons = BundleAssets::Image::Icons;
    SetPicture(checkmarkImage, isChecked() ? Icons::mainMenuCheckmarkIcon : Icons::checkmarkXIcon);
}
