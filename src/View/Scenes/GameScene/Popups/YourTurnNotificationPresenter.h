/*
 * Declares the presenter that turns the game's player on turn into the text of the turn plate.
 */
#pragma once

#include "Controllers/EngineNames.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

class YourTurnNotificationScreen;

/// Announces whose turn it is.
class YourTurnNotificationPresenter {
public:
    YourTurnNotificationPresenter(std::shared_ptr<Game> game, PlayerUIInfoCalculator playerUIInfoCalculator);

    void BindToScreen(YourTurnNotificationScreen* screen);
    void ShowPlayerOnTurnNotification();

private:
    bool IsTheOneUser(const PlayerId& playerOnTurn) const;

    std::shared_ptr<Game> game_;
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    // Null until BindToScreen. A raw pointer, so the presenter does not keep the screen alive.
    YourTurnNotificationScreen* screen_ = nullptr;
};
