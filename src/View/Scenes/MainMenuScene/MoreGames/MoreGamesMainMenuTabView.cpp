#include "View/Scenes/MainMenuScene/MoreGames/MoreGamesMainMenuTabView.h"

#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/MoreGames/KorvelGameView.h"

// Puts two tiles of fixed size to the left and right of the centre, at mirrored offsets.
void MoreGamesMainMenuTabView::Initialize() {
    RootMainMenuTabView::Initialize();
    CreateTitleText(Texts::Value(Texts::UI::MainMenu::moreGames), /*titleHeight=*/44, /*distanceFromTop=*/50);

    // On a narrow screen the tiles move closer together, to stay whole.
    const float offset = std::min(350.f, (width() - KorvelGameView::defaultSize.x) / 2 - 20);
    brenmoorGameView = UIObject::Create<KorvelGameView>(this, "Brenmoor", KorvelGameView::defaultSize);
    tamblewickGameView = UIObject::Create<KorvelGameView>(this, "Tamblewick", KorvelGameView::defaultSize);
    // At a width of 1000 the offset is 579 / 2 - 20 = 269.5, which leaves 20 outside each tile.
    // From a width of 1161 it stays at 350.
    AnchorTo(brenmoorGameView, ReferencePoint::Center, {-offset, 0});
    AnchorTo(tamblewickGameView, ReferencePoint::Center, {offset, 0});
}
