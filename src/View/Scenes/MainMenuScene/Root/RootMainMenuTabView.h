#pragma once

#include "View/UIKit.h"

/// A page of the root menu, as large as the screen. It is built once with the menu, and then only shown and hidden.
class RootMainMenuTabView : public UIView {
public:
    void Initialize() override;

    /// Shows in a tab of the same kind, built anew for another screen size, the sub-tab that this one shows.
    virtual void ShowSameSubTabIn(RootMainMenuTabView& /*newTab*/) const {}

    /// Null until `CreateTitleText`.
    Label* titleText = nullptr;

    /// Ends with the view, or as soon as the menu is left or rebuilt.
    DisposeBag disposables;

protected:
    void CreateTitleText(std::string title, float titleHeight, float distanceFromTop);
};
