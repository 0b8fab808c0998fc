#pragma once

#include "View/UIKit.h"

/// How a view answers the pointer resting on its button.
class ButtonHoverEffect {
public:
    static std::unique_ptr<ButtonHoverEffect> Scale(AnyNode target, float scale);

    virtual ~ButtonHoverEffect() = default;
    virtual void Apply(bool isHover) = 0;
};
