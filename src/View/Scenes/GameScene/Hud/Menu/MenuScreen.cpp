/*
 * Stretches a tappable overlay across the view and puts the options plate on it, created at its
 * default size.
 */
#include "View/Scenes/GameScene/Hud/Menu/MenuScreen.h"

void MenuScreen::AssembleView() {
    background = UIObject::CreateImage(view, "Background", ThemeColor::Popup::inGameBackgroundOverlay);
    backgroundButton_ = background->node().AddComponent<BasicButton>();
    AnchorToStretchInParent(background);

    menuOptionsView = UIObject::Create<MenuOptionsView>(view, "MenuOptions", MenuOptionsView::defaultSize);
}
