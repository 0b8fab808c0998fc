/*
 * Puts the base class's name field and pencil on a plate that has a shadow set off from it.
 */
#include "View/Scenes/MainMenuScene/Play/Seats/EditablePlayerNameView.h"

#include "Bundle/Images/MainMenu.h"

namespace Pictures = BundleAssets::Image::MainMenu;

void EditablePlayerNameView::Initialize() {
    PlayerNameView::Initialize();
    auto* shadow = UIObject::CreateSlicedImage(this, "Shadow", Pictures::addRemovePlayerShadow, size(),
                                               ThemeColor::MainMenu::viewShadowColor);
    AnchorTo(shadow, ReferencePoint::Center, {4, -4});
    AnchorToStretchInParent(UIObject::CreateSlicedImage(this, "Background", Pictures::playerRowBackground));

    // Creates the field and the pencil without a layout, so it has to come before the lines that
    // size and place them.
    CreateNameField(ThemeColor::darkBlue, TextAlignment::Center);
    // The 42 is the field's left inset of 5, the pencil's 27 and its right inset of 10. At the
    // default width of 560 the field runs from 5 to 523, where the pencil begins.
    SetSize(playerNameInput, width() - 42, height());
    AnchorTo(playerNameInput, ReferencePoint::Left, {5, 0});
    SetSize(editIcon, 27, 27);
    AnchorTo(editIcon, ReferencePoint::Right, {-10, 0});
}
