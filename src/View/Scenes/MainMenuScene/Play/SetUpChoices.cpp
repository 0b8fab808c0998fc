/*
 * Holds the choices behind each set-up and turns the first `numberOfPlayers` seats into profiles
 * for a new game.
 */
#include "View/Scenes/MainMenuScene/Play/SetUpChoices.h"

#include "KorvelUtilities/BGEngine/Model/PlayerProfile.h"

std::vector<PlayerProfile> SetUpChoices::activePlayerProfiles() const {
    std::vector<PlayerProfile> profiles;
    for (int seat = 0; seat < numberOfPlayers; ++seat) {
        const Seat& each = seats.at(seat);
        profiles.push_back(each.name.Profile(each.type.playerType, each.type.aiDifficulty));
    }
    return profiles;
}

// `first` runs only when the kind has no entry yet. Callers may keep the reference, since std::map
// leaves its elements in place when others are added.
SetUpChoices& SetUpsOfMenu::Of(GameType kind, const std::function<SetUpChoices()>& first) {
    auto choices = choices_.find(kind);
    if (choices == choices_.end()) {
        choices = choices_.emplace(kind, first()).first;
    }
    return choices->second;
}
