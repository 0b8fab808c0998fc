#pragma once

#include "View/Scenes/GameScene/Popups/ConfirmPopup.h"

/// The main menu's decorated confirmation popup, of one size whatever it says.
class ConfirmMainMenuActionPopup : public ConfirmPopup {
public:
    void SetUp(std::string title, std::string description, const std::vector<ButtonType>& buttonsInOrder);
    void EnableArtImage(bool isEnabled) { trumpetImage_->SetActive(isEnabled); }

private:
    void AssembleView() override;

    Image* trumpetImage_ = nullptr;
};
