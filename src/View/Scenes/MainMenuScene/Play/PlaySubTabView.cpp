/*
 * Gives the sub-tabs their shared base: a dispose bag for their subscriptions and a main button in
 * a common size and place.
 */
#include "View/Scenes/MainMenuScene/Play/PlaySubTabView.h"

#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"
#include "View/UIUtils/Objects.h"

void PlaySubTabView::Initialize() {
    UIView::Initialize();
    // The bag is tied to both the view and the active scene, so that subscriptions end with
    // whichever goes first.
    disposables.AddTo(this);
    disposables.AddTo(Objects::activeSceneDisposeBag());
}

MainMenuButton* PlaySubTabView::CreateActionButton(std::string name, const Texts::TextKey& title) {
    auto* button = UIObject::Create<MainMenuButton>(this, std::move(name), {285, MainMenuButton::defaultSize().y});
    button->SetUp(Texts::Value(title), MainMenuButton::Style::WithText, MainMenuButton::ColorStyle::Burgundy);
    AnchorTo(button, ReferencePoint::Bottom, {0, PlayMainMenuTabView::actionButtonVerticalOffset()});
    return button;
}
