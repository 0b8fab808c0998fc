#include "View/Scenes/MainMenuScene/Play/DefaultPlayerNames.h"

#include "KorvelUtilities/BGEngine/Model/PlayerProfile.h"
#include "Texts/Texts.h"

#include <algorithm>

using KorvelUtilities::Base::Random;

std::string DefaultPlayerNames::Draw(const std::vector<std::string>& takenNames, Random& random) {
    std::vector<std::string> names = Texts::UI::MainMenu::painters();
    std::erase_if(names, [&](const std::string& name) { return std::ranges::count(takenNames, name) > 0; });
    return names.at(random.Next(0, static_cast<int>(names.size())));
}

std::array<std::string, GameConstants::maxNumberOfPlayers>
DefaultPlayerNames::ForSeats(const std::vector<PlayerProfile>& lastGame, Random& random) {
    std::array<std::string, GameConstants::maxNumberOfPlayers> names;
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        if (seat < lastGame.size()) {
            names[seat] = Texts::UI::MainMenu::LocalizedPlayerName(lastGame[seat].name);
        } else if (seat == 0) {
            names[seat] = Texts::Value(Texts::UI::MainMenu::playerText);
        } else {
            names[seat] = Draw({names.begin(), names.end()}, random);
        }
    }
    return names;
}
