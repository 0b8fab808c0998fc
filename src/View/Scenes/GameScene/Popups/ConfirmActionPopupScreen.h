#pragma once

#include "View/Scenes/GameScene/Popups/ConfirmPopup.h"

/// The plain confirmation popup of both scenes. Its plate grows with the description.
class ConfirmActionPopupScreen : public ConfirmPopup {
public:
    /// Chooses the colour that dims the screen.
    enum class PopupType { InGame, MainMenu };

    void SetUp(std::string title, std::string description, PopupType popupType,
               const std::vector<ButtonType>& buttonsInOrder);

private:
    void AssembleView() override;
    void UpdateLayout();
};
