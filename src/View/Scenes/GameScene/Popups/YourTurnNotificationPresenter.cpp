/*
 * Chooses the words for the turn plate and sets it moving. The player on turn comes from the
 * game's control info, the text goes to the bound screen, and only then does the screen animate.
 * BindToScreen has to run before the first announcement, which writes straight to the stored
 * screen.
 */
#include "View/Scenes/GameScene/Popups/YourTurnNotificationPresenter.h"

#include "KorvelUtilities/BGEngine/Model/Game.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Popups/YourTurnNotificationScreen.h"

YourTurnNotificationPresenter::YourTurnNotificationPresenter(std::shared_ptr<Game> game,
                                                             PlayerUIInfoCalculator playerUIInfoCalculator)
    : game_(std::move(game)), playerUIInfoCalculator_(std::move(playerUIInfoCalculator)) {}

void YourTurnNotificationPresenter::BindToScreen(YourTurnNotificationScreen* screen) {
    screen_ = screen;
    screen->presenter = this;
}

void YourTurnNotificationPresenter::ShowPlayerOnTurnNotification() {
    const PlayerId playerOnTurn = game_->controlInfo().playerOnTurn();
    if (IsTheOneUser(playerOnTurn)) {
        screen_->SetNotificationText(Texts::Value(Texts::UI::Popup::yourTurn));
    } else {
        const std::string name = playerUIInfoCalculator_.CalculatePlayerUIInfo(playerOnTurn).name;
        screen_->SetNotificationText(Texts::UI::Popup::PlayersTurnText(LiteralName(name)));
    }
    screen_->AnimateDropAndHide();
}

// Online, playerOnTurn plays no part: the answer is whether this user is active. Offline, only a
// singleplayer game can give true, so a local game of several players announces each by name.
bool YourTurnNotificationPresenter::IsTheOneUser(const PlayerId& playerOnTurn) const {
    const GameControlInfoSource& control = game_->controlInfo();
    return control.isOnlineGame()
               ? control.isThisUserActive()
               : control.isLocalSingleplayerGame() && control.IsPlayerControlledByThisUser(playerOnTurn);
}
