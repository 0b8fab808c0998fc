#pragma once

#include "View/UIKit.h"

/// Places the game scene's one tooltip. Without a tooltip window, as in the other scenes, it does nothing.
class TooltipDisplayer {
public:
    /// The tooltip touches `atPoint` of the view from outside, and overlaps it by `inset`.
    static void DisplayTooltip(std::string text, ReferencePoint atPoint, AnyNode ofView, float inset);
    static void CloseTooltip();

    static inline Ref<UIWindow> tooltipWindow;
};
