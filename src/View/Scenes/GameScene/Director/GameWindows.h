#pragma once

namespace KorvelUtilities::UIKit {
class UIWindow;
}

/// The layers of the game scene, back to front.
struct GameWindows {
    using UIWindow = KorvelUtilities::UIKit::UIWindow;

    UIWindow* gameplayWindow = nullptr;
    UIWindow* hudWindow = nullptr;
    /// Whatever opens over the board, from an enlarged card to the final scores.
    UIWindow* flowWindow = nullptr;
    /// A popup queue.
    UIWindow* popupWindow = nullptr;
    UIWindow* menuWindow = nullptr;
    UIWindow* tooltipWindow = nullptr;
    UIWindow* notificationWindow = nullptr;
};
