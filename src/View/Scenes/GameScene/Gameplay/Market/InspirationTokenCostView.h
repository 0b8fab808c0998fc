#pragma once

#include "View/UIKit.h"

/// The price under a market column: a minus sign and that many tokens. The view sizes itself.
class InspirationTokenCostView : public UIView {
public:
    static constexpr float defaultHeight = 18.13f;

    explicit InspirationTokenCostView(int cost) : cost_(cost) {}

    void Initialize() override;

private:
    int cost_;
};
