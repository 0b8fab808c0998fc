#pragma once

#include "View/UIKit.h"

/// The plate that says what a silver ribbon is worth. It lies or stands, by the shape it is created with.
class SilverRibbonScoringView : public UIView {
public:
    static constexpr Vec2 defaultSizeVertical{41, 133};
    static constexpr Vec2 defaultSizeHorizontal{112, 34.5};

    void Initialize() override;
};
