#pragma once

#include "View/UIKit.h"

/// A page of the root menu, as large as the screen. It is built once with the menu, and then only shown and hidden.
class RootMainMenuTabView : public UIView {
public:
    void Initialize() override;

    /// Null until `CreateTitleText`.
    Label* titleText = nullptr;

    /// Ends with the view, or as soon as the menu is left or rebuilt.
    DisposeBag disposables;

protected:
    void CreateTitleText(std::string title, float titleHeight, float distanceFromTop);
};
