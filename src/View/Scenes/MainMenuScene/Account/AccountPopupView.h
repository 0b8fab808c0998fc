#pragma once

#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuInputView.h"

/// The panel of an account form: a title banner, a close button and a message line. The forms add their rows.
class AccountPopupView : public UIView {
public:
    /// What differs between the forms' panels.
    struct Frame {
        Texts::TextKey title;
        /// With low rows. Where rows are higher, the panel grows by that much for each of `growingRowCount`.
        Vec2 size;
        float growingRowCount;
        /// From the panel's top-right corner.
        Vec2 xButtonOffset;
        /// Above the panel's bottom. With none, the background covers the whole panel.
        std::optional<float> backgroundLift;
        Vec2 bannerSize{440, 70};
        float titleWidth = 330;
        float titleLift = 0;
    };

    Observable<Unit> closeTapped() const { return xButton_->tapped(); }
    void UpdateErrorMessageText(std::string text) { errorMessageText->text = std::move(text); }

protected:
    static constexpr float lineHeight = 21;

    void CreateFrame(const Frame& frame);

    MainMenuInputView* CreateEmailInput();
    MainMenuInputView* CreatePasswordInput(std::string name, const Texts::TextKey& title);
    MainMenuInputView* CreateVerificationCodeInput();
    Label* CreateLine(std::string name, Color color, std::string text);
    Label* CreateVerificationHint();
    MainMenuButton* CreateButton(std::string name, const Texts::TextKey& title);

    static void PlaceBelow(AnyNode node, AnyNode above, float gap);

    Image* contentBackgroundImage = nullptr;
    Image* titleBackgroundImage = nullptr;
    Label* errorMessageText = nullptr;

private:
    void CreateBackground(const Frame& frame);
    void CreateTitle(const Frame& frame);
    MainMenuInputView* CreateInput(std::string name, const Texts::TextKey& title, int characterLimit,
                                   UIInputText::ContentType contentType);

    ActionButton* xButton_ = nullptr;
};
