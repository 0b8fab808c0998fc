/*
 * Picks names for seats, using the last game's first and random painters after that. ForSeats goes
 * through the seats in order and hands Draw the names given so far, so that no painter is drawn
 * twice.
 */
#include "View/Scenes/MainMenuScene/Play/DefaultPlayerNames.h"

#include "KorvelUtilities/BGEngine/Model/PlayerProfile.h"
#include "Texts/Texts.h"

#include <algorithm>

using KorvelUtilities::Base::Random;

SeatName DefaultPlayerNames::Draw(const std::vector<std::string>& takenNames, Random& random) {
    std::vector<const Texts::TextKey*> painters;
    for (const Texts::TextKey& painter : Texts::UI::MainMenu::painterKeys()) {
        // Compares the displayed text and not the key, so a name that a player typed in also rules
        // out its painter.
        if (std::ranges::count(takenNames, Texts::Value(painter)) == 0) {
            painters.push_back(&painter);
        }
    }
    // Needs at least one painter that is not taken.
    return SeatName::Offered(*painters.at(random.Next(0, static_cast<int>(painters.size()))));
}

std::array<SeatName, GameConstants::maxNumberOfPlayers>
DefaultPlayerNames::ForSeats(const std::vector<PlayerProfile>& lastGame, Random& random) {
    std::array<SeatName, GameConstants::maxNumberOfPlayers> names;
    std::vector<std::string> taken;
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        if (seat < lastGame.size()) {
            names[seat] = SeatName::Of(lastGame[seat]);
        } else if (seat == 0) {
            names[seat] = SeatName::Offered(Texts::UI::MainMenu::playerText);
        } else {
            names[seat] = Draw(taken, random);
        }
        // Names from the last game count too: after a game of two, the third seat avoids both of
        // them.
        taken.push_back(names[seat].text());
    }
    return names;
}
