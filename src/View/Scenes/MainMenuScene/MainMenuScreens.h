#pragma once

#include "View/UIKit.h"

class RootMainMenuScreen;

/// Finds the live screens of the main menu.
namespace MainMenuScreens {

/// Throws outside the main menu.
RootMainMenuScreen* rootScreen();

/// The window's frontmost screen of that kind, or null.
template <class T>
T* LastScreen(const UIWindow& window) {
    const auto& stack = window.navigationController->navigationStack();
    const auto match =
        std::find_if(stack.rbegin(), stack.rend(), [](UIScreen* screen) { return dynamic_cast<T*>(screen); });
    return match == stack.rend() ? nullptr : static_cast<T*>(*match);
}

} // namespace MainMenuScreens
