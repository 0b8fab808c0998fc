#pragma once

#include "View/UIKit.h"

class BasicButton;

/// A painting's background, with arrows to leaf through the others. It changes only when its owner says so.
class PaintingBackgroundSelectorView : public UIView {
public:
    static Vec2 defaultSize();

    void Initialize() override;
    void UpdateBackgroundImage(int backgroundIndex);
    int backgroundIndex() const { return backgroundIndex_; }

    /// The background that a tapped arrow leads to. After the last comes the first.
    Observable<int> backgroundRequested() const;

    BasicButton* leftArrowButton = nullptr;
    BasicButton* rightArrowButton = nullptr;

private:
    BasicButton* CreateArrow(std::string name, ReferencePoint corner, float rotation);

    int backgroundIndex_ = 0;
    Image* backgroundArtImage_ = nullptr;
};
