#pragma once

#include "View/Scenes/UIControls/BasicButton.h"

/// The maker's credit, with the icons of its pages and the logos.
class SocialInfoView : public UIView {
public:
    static Vec2 defaultSize();

    void Initialize() override;

    BasicButton* instagramButton = nullptr;
    BasicButton* facebookButton = nullptr;
    BasicButton* twitterButton = nullptr;
    BasicButton* discordButton = nullptr;

private:
    void CreateTexts();
    UIElement* CreateSocialIcons(AnyNode parent);
};
