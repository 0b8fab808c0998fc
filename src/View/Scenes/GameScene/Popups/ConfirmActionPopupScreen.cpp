/*
 * Fills a confirmation popup whose plate is sized to its text. AssembleView creates the empty
 * plate and labels, and SetUp adds the words, the overlay's colour, the layout and the buttons.
 */
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"

#include "Bundle/Images/Backgrounds.h"

namespace {

constexpr Vec2 buttonSize{230, 60};
constexpr float plateWidth = 615;
constexpr float textWidth = plateWidth - 52;

} // namespace

void ConfirmActionPopupScreen::AssembleView() {
    CreatePlate(BundleAssets::Image::Popup::background)->type = ImageType::Sliced;
    CreateTexts(ThemeColor::Popup::descriptionText);
}

void ConfirmActionPopupScreen::SetUp(std::string title, std::string description, PopupType popupType,
                                     const std::vector<ButtonType>& buttonsInOrder) {
    titleText->text = std::move(title);
    descriptionText->text = std::move(description);
    backgroundFadeImage->color = popupType == PopupType::InGame ? ThemeColor::Popup::inGameBackgroundOverlay
                                                                : ThemeColor::Popup::mainMenuBackgroundOverlay;
    // Has to follow the new description, whose height it measures.
    UpdateLayout();
    CreateButtons(buttonsInOrder, {.size = buttonSize, .fontSize = 35, .cancelColor = ActionButton::ColorStyle::Blue});
}

void ConfirmActionPopupScreen::UpdateLayout() {
    SetSize(descriptionText, textWidth, descriptionText->PreferredSize(textWidth).y);
    // The description sits near the middle, so the buttons' room is reserved both above and below
    // it. A text 100 high gives 100 + 2 * 120 + 58 = 398.
    SetSize(contentContainer, plateWidth, descriptionText->height() + 2 * (buttonSize.y + 60) + 58);
    SetSize(titleText, textWidth, 63);
    AnchorTo(titleText, ReferencePoint::Top, {0, -20});
}
