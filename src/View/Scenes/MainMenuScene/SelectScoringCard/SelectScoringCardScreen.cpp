/*
 * Builds the picker's popup: an overlay across the view that closes it on a tap, and a panel with
 * the card grid and a close button. The views are made here, before a presenter can fill the grid.
 */
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardScreen.h"

#include "Bundle/Images/MainMenu.h"
#include "View/Scenes/UIControls/ActionButton.h"
#include "View/Scenes/UIControls/BackgroundButton.h"

void SelectScoringCardScreen::AssembleView() {
    background = UIObject::CreateImage(view, "Background", ThemeColor::Popup::mainMenuBackgroundOverlay);
    AnchorToStretchInParent(background);
    backgroundButton_ = background->node().AddComponent<BackgroundButton>();
    CreatePanel();
}

void SelectScoringCardScreen::CreatePanel() {
    // A wide phone is too low for the whole panel.
    const Vec2 panelSize(566, std::min(634.f, view->height() - 40));
    // A view 600 high gets a panel of 560, and from 674 up it is the full 634.
    content = UIObject::Create<UIView>(view, "SelectScoringCardView", panelSize);
    // Moved left of the middle by a third of its width, about 189.
    AnchorTo(content, ReferencePoint::Top, {-panelSize.x / 3, -30});
    UIObject::CreateImage(content, "Panel",
                          BundleAssets::Image::MainMenu::LocalGameTab::selectScoringCardViewBackground, panelSize);

    // The grid takes its size from the panel, so a lower panel shows fewer rows at once but keeps
    // the cell size.
    scoringCardsContentView = UIObject::Create<ScoringCardsContentView>(content, "Content", panelSize - Vec2(60, 90));
    AnchorTo(scoringCardsContentView, ReferencePoint::TopLeft, {15, -30});

    xButton = UIObject::Create<ActionButton>(content, "Close", {56, 48});
    xButton->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Burgundy, ActionButton::IconStyle::X,
                      ActionButton::Size::Small);
    AnchorTo(xButton, ReferencePoint::TopRight, {10, 10});
}

Observable<Unit> SelectScoringCardScreen::closeTapped() const {
    // Either way of closing gives the same event, so listeners cannot tell them apart.
    return xButton->tapped().MergeWith(backgroundButton_->tapped());
}
