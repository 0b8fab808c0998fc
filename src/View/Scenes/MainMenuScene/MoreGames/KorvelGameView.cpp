/*
 * Lays a tile out from both ends: the thumbnail hangs from the top and the store buttons stand on
 * the bottom. At the default height of 297 this leaves 297 - 237 - 43.33 = 16.67 between them.
 */
#include "View/Scenes/MainMenuScene/MoreGames/KorvelGameView.h"

#include "Bundle/Images/MainMenu.h"

namespace Pictures = BundleAssets::Image::MainMenu;

void KorvelGameView::Initialize() {
    UIView::Initialize();
    auto* thumbnail =
        UIObject::CreateImage(this, "Thumbnail", ThemeColor::MainMenu::gamePlaceholderBackground, {width(), 237});
    AnchorTo(thumbnail, ReferencePoint::Top);

    constexpr Vec2 iconSize{130, 43.33f};
    auto* buttons = UIObject::Create(this, "Buttons", iconSize);
    appStoreButton = UIObject::CreateImage(buttons, "App Store", Pictures::appStoreIcon, iconSize)
                         ->node()
                         .AddComponent<BasicButton>();
    playStoreButton = UIObject::CreateImage(buttons, "Play Store", Pictures::playStoreIcon, iconSize)
                          ->node()
                          .AddComponent<BasicButton>();
    // The two icons and their gap take 130 + 30 + 130 = 290 of the default width of 421.
    UILayout::StackToExpandHorizontally({appStoreButton, playStoreButton}, buttons, 30);
    AnchorTo(buttons, ReferencePoint::Bottom);
}
