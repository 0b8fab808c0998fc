#pragma once

#include "View/Scenes/GameScene/Popups/ConfirmActionPopupButtonType.h"
#include "View/Scenes/UIControls/ActionButton.h"
#include "View/Scenes/UIControls/BackgroundButton.h"

/// What the confirmation popups share: a dimmed screen, and a plate with a title, a description and a row of buttons.
/// A popup never closes itself.
class ConfirmPopup : public UIScreen {
public:
    using ButtonType = ConfirmActionPopupButtonType;

    Observable<Unit> tappedOutside() const { return backgroundButton_->tapped(); }

    /// The first button tapped, and nothing after it. With `whenDismissed`, a tap outside and the back key count as
    /// that button.
    Observable<ButtonType> FirstAnswer(std::optional<ButtonType> whenDismissed = std::nullopt) const;

    std::map<ButtonType, ActionButton*> buttons;
    Image* backgroundFadeImage = nullptr;
    UIElement* contentContainer = nullptr;
    Label* titleText = nullptr;
    Label* descriptionText = nullptr;

protected:
    struct ButtonLook {
        Vec2 size;
        float fontSize;
        ActionButton::ColorStyle cancelColor;
    };

    /// Returns the plate's face.
    Image* CreatePlate(const BundleImage& face);
    void CreateTexts(Color descriptionColor);
    void CreateButtons(const std::vector<ButtonType>& buttonsInOrder, const ButtonLook& look);

private:
    BackgroundButton* backgroundButton_ = nullptr;
};
