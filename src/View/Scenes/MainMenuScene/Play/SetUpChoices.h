#pragma once

#include "GameModel/Gameplay/SetupController.h"
#include "KorvelUtilities/BGEngine/Model/GameType.h"
#include "View/Scenes/MainMenuScene/Play/Seats/PlayerTypeData.h"
#include "View/Scenes/MainMenuScene/Play/Seats/SeatName.h"

#include <functional>
#include <map>

/// What a set-up of the Play tab offers: its seats, how many of them play, and the Scoring Cards. The first seat is the
/// device's user.
struct SetUpChoices {
    struct Seat {
        SeatName name;
        PlayerTypeData type;
    };

    std::array<Seat, GameConstants::maxNumberOfPlayers> seats;
    int numberOfPlayers = GameConstants::minNumberOfPlayers;
    ScoringCardPicks scoringCards;

    /// Of the seats that play, with their names in the language in force.
    std::vector<PlayerProfile> activePlayerProfiles() const;
};

/// The choices of each kind of set-up of one main menu. They outlive the screens, so that a set-up built anew, for
/// another window shape or language, offers what the one before it offered, and starts the game that it showed.
class SetUpsOfMenu {
public:
    /// Made by `first` when the menu has not offered that kind of set-up yet.
    SetUpChoices& Of(GameType kind, const std::function<SetUpChoices()>& first);

private:
    std::map<GameType, SetUpChoices> choices_;
};
