#pragma once

#include "View/Scenes/UIControls/BasicButton.h"

/// The root menu's row of icons that lead to the maker's pages. It sizes itself.
class SocialIconsView : public UIElement {
public:
    void Initialize() override;

    BasicButton* instagramButton = nullptr;
    BasicButton* facebookButton = nullptr;
    BasicButton* twitterButton = nullptr;
    BasicButton* discordButton = nullptr;
};
