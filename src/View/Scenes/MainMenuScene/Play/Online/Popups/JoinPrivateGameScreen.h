#pragma once

#include "View/Scenes/MainMenuScene/Play/Online/Popups/OnlinePopupScreen.h"

class MainMenuInputView;

/// Asks for the key of another player's private game.
class JoinPrivateGameScreen : public OnlinePopupScreen {
public:
    /// Exactly as typed.
    std::string privateCode() const;
    void UpdateErrorMessageText(std::string text) { errorMessageText_->text = std::move(text); }

private:
    void AssembleView() override;
    void CreateKeyInput();

    MainMenuInputView* privateKeyInputView_ = nullptr;
    Label* errorMessageText_ = nullptr;
};
