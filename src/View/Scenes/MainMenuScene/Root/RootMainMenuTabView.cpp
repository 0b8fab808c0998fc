/*
 * Gives tabs a shared bag for their subscriptions and a helper for a centred title.
 */
#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

#include "View/UIUtils/Objects.h"

void RootMainMenuTabView::Initialize() {
    UIView::Initialize();
    // In both bags, so whichever owner is disposed first ends the subscriptions.
    disposables.AddTo(this);
    disposables.AddTo(Objects::activeSceneDisposeBag());
}

void RootMainMenuTabView::CreateTitleText(std::string title, float titleHeight, float distanceFromTop) {
    titleText = UIObject::CreateLabel(this, "Title", ThemeTextAttributes::MainMenu::tabTitle,
                                      ThemeColor::MainMenu::tabTitleColor, TextAlignment::Center, std::move(title));
    // The width is measured from the text, so the label must already hold it.
    SetSize(titleText, titleText->preferredWidth() + 10, titleHeight);
    AnchorTo(titleText, ReferencePoint::Top, {0, -distanceFromTop});
}
