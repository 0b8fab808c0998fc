#pragma once

#include "Texts/Texts.h"
#include "View/UIKit.h"

class MainMenuButton;

/// The content of one of the Play tab's sub-tabs. It lives as long as the tab, whether it is shown or not.
class PlaySubTabView : public UIView {
public:
    void Initialize() override;

    /// Gives a sub-tab of the same kind, built anew for another screen size, what the player chose in this one.
    virtual void ShowSameChoicesIn(PlaySubTabView& /*newView*/) const {}

    /// Ends with the view, or as soon as the menu is left or rebuilt.
    DisposeBag disposables;

protected:
    /// The main button, centred below the panel.
    MainMenuButton* CreateActionButton(std::string name, const Texts::TextKey& title);
};
