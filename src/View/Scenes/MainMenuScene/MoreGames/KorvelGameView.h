#pragma once

#include "View/Scenes/UIControls/BasicButton.h"

/// The tile of one of the maker's other games, with a button for each store.
class KorvelGameView : public UIView {
public:
    static constexpr Vec2 defaultSize{421, 297};

    void Initialize() override;

    BasicButton* appStoreButton = nullptr;
    BasicButton* playStoreButton = nullptr;
};
