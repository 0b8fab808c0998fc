/*
 * Moves the board and the top bar out of the way or back: the motion of the top bar is joined to
 * that of the board, so both start together, and the scoring cards go along in both directions.
 */
#include "View/Scenes/GameScene/Director/Transitions/BoardMotions.h"

#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

namespace BoardMotions {

Sequence Hide(Parts parts) {
    GameplayScreen* board = GameScreens::gameplayScreen();
    return Sequence(board->view)
        .Append(board->HideUI(parts.painting, /*shouldMoveScoringCards=*/true))
        .Join(GameScreens::hudScreen()->HideUI(parts.playerChips));
}

Sequence Show(Parts parts) {
    GameplayScreen* board = GameScreens::gameplayScreen();
    return Sequence(board->view)
        .Append(board->ShowUI(parts.painting, /*shouldMoveScoringCards=*/true))
        .Join(GameScreens::hudScreen()->ShowUI(parts.playerChips));
}

} // namespace BoardMotions
