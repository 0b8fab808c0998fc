/*
 * Builds the four icon buttons over a shared background and stacks them in a row whose width
 * follows from the icons. Links are attached by whoever holds the view.
 */
#include "View/Scenes/MainMenuScene/Root/SocialIconsView.h"

#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"

namespace Pictures = BundleAssets::Image;

void SocialIconsView::Initialize() {
    auto* background =
        UIObject::CreateSlicedImage(this, "Social Icons Background", Pictures::MainMenu::socialIconsBackground, {},
                                    ThemeColor::MainMenu::socialIconsBackgroundOnRoot);
    // Negative insets let the background reach 5 beyond the view on each side. Being stretched, it
    // follows the size set below.
    AnchorToStretchInParent(background, UIEdgeInsets(-5));

    const float scale = VarnelSettings::hasLessVerticalAndExtraHorizontalSpace() ? 1.2f : 1;
    const auto createIcon = [this, scale](std::string name, const BundleImage& picture, Vec2 iconSize) {
        return UIObject::CreateImage(this, std::move(name), picture, iconSize * scale)
            ->node()
            .AddComponent<BasicButton>();
    };
    instagramButton = createIcon("Instagram Icon", Pictures::Icons::instagamIcon_bw, {35, 35});
    facebookButton = createIcon("Facebook Icon", Pictures::Icons::facebookIcon_bw, {35, 35});
    twitterButton = createIcon("Twitter Icon", Pictures::Icons::twitterIcon_bw, {34, 34.8f});
    discordButton = createIcon("Discord Icon", Pictures::Icons::discordIcon_bw, {47.8f, 36.2f});

    // The scale reaches the icons and the height, 35 becoming 42 at 1.2, but the gaps between
    // icons stay at 35.
    SetHeight(this, 35 * scale);
    UILayout::StackToExpandHorizontally({instagramButton, facebookButton, twitterButton, discordButton}, this, 35);
}
