#pragma once

#include "View/UIKit.h"

/// A row of small ribbons, saying how many a point value takes. The view sizes itself.
class BlackRibbonsView : public UIView {
public:
    static constexpr Vec2 ribbonSize{8.7, 12.78};

    explicit BlackRibbonsView(int numberOfRibbons) : numberOfRibbons_(numberOfRibbons) {}

    void Initialize() override;

private:
    int numberOfRibbons_;
};
