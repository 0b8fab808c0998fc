#pragma once

#include "View/UIKit.h"

class BasicButton;

/// A painting's background, with arrows to leaf through the others. It changes only when its owner says so.
class PaintingBackgroundSelectorView : public UIView {
public:
    static Vec2 defaultSize();

    void Initialize() override;
    void SetUp(int backgroundIndex) { UpdateBackgroundImage(backgroundIndex); }
    void UpdateBackgroundImage(int backgroundIndex);
    int backgroundIndex() const { return backgroundIndex_; }

    // These tell the background that is on show.
    Observable<int> leftArrowButtonTapped() const;
    Observable<int> rightArrowButtonTapped() const;

    /// The background that a tapped arrow leads to. After the last comes the first.
    Observable<int> backgroundRequested() const;

    BasicButton* leftArrowButton = nullptr;
    BasicButton* rightArrowButton = nullptr;

private:
    BasicButton* CreateArrow(std::string name, ReferencePoint corner, float rotation);

    int backgroundIndex_ = 0;
    Image* backgroundArtImage_ = nullptr;
};
