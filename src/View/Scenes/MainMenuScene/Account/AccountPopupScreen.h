#pragma once

#include "View/Scenes/MainMenuScene/MainMenuPopupScreen.h"

/// An account form in the middle of the dimmed menu. A tap outside it does nothing, so that nothing typed is lost.
template <class Form>
class AccountPopupScreen : public MainMenuPopupScreen {
public:
    Form* form = nullptr;

private:
    void AssembleView() override {
        background = UIObject::CreateImage(view, "Background", ThemeColor::Popup::mainMenuBackgroundOverlay);
        AnchorToStretchInParent(background);
        form = UIObject::Create<Form>(view);
        content = form;
    }
};
