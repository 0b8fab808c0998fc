#pragma once

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "View/UIKit.h"

/// One colour band of a card or painting, with its Element symbols or its silver badge.
class SwatchView : public UIView {
public:
    static constexpr Vec2 defaultSize{25.71, 49.43};

    void Initialize() override;
    void SetUp(ArtCardColor cardColor, const std::vector<ArtCardIcon>& icons);

    /// Leaves the view blank.
    void Release();

    /// Call it after resizing the view.
    void UpdateLayout();

private:
    Image* backgroundImage_ = nullptr;
    UIElement* iconContainer_ = nullptr;
    std::array<Image*, 2> iconImages_{};
    Image* badgeIconImage_ = nullptr;
    bool isBadge_ = false;
};
