/*
 * Assembles a confirmation popup with a fixed plate, a trumpet and a backed title. All the sizes
 * and positions are settled in AssembleView, so SetUp only has to set the texts and add the
 * buttons.
 */
#include "View/Scenes/GameScene/Popups/ConfirmMainMenuActionPopup.h"

#include "Bundle/Images/Backgrounds.h"
#include "Bundle/Images/MainMenu.h"

namespace Pictures = BundleAssets::Image;

void ConfirmMainMenuActionPopup::AssembleView() {
    CreatePlate(Pictures::Popup::mainMenuBackground);
    SetSize(contentContainer, 628, 281);

    trumpetImage_ =
        UIObject::CreateImage(contentContainer, "Trumpet", Pictures::MainMenu::ArtImage::trumpet, {90, 105});
    trumpetImage_->isHitTarget = false;
    // Puts the trumpet's centre 54 from the left edge of the plate, which is 628 wide, and its top
    // 20 above the plate.
    AnchorTo(trumpetImage_, ReferencePoint::Top, {-260, 20});

    auto* titlePlate = UIObject::CreateImage(contentContainer, "Title Background", Pictures::Popup::titleBackground,
                                             {440, 70}, ThemeColor::MainMenu::popupTitleBackground);
    AnchorTo(titlePlate, ReferencePoint::Top, {0, 30});

    CreateTexts(ThemeColor::burgundy);
    SetSize(titleText, 300, 50);
    // Centres the title on its own background, which must therefore exist by now.
    SetOffset(titleText, ReferencePoint::Center, titlePlate);

    // The plate does not grow, so a long translation shrinks to the room between the title and the buttons.
    SetSize(descriptionText, VarnelSettings::hasExtraVerticalSpace() ? 563 : 348, 130);
    // With auto-sizing on, SetUp can change the text without laying it out again.
    EnableAutoSize(descriptionText, 14);
}

void ConfirmMainMenuActionPopup::SetUp(std::string title, std::string description,
                                       const std::vector<ButtonType>& buttonsInOrder) {
    titleText->text = std::move(title);
    descriptionText->text = std::move(description);
    CreateButtons(buttonsInOrder,
                  {.size = {237, 48}, .fontSize = 26, .cancelColor = ActionButton::ColorStyle::Burgundy});
}
