/*
 * Maps a seat's type to its label in the language in force; the strength is looked at only for a
 * computer player.
 */
#include "View/Scenes/MainMenuScene/Play/Seats/PlayerTypeData.h"

#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "Texts/Texts.h"

std::string Texts::UI::MainMenu::TextForPlayerType(const PlayerTypeData& data) {
    if (data.playerType == PlayerType::Human) {
        return Value(humanText);
    }
    // `value()` throws std::bad_optional_access if the strength is not set.
    switch (data.aiDifficulty.value()) {
    case AIDifficulty::Easy:
        return Value(aiEasyText);
    case AIDifficulty::Medium:
        return Value(aiMediumText);
    case AIDifficulty::Hard:
        return Value(aiHardText);
    }
    throw KorvelUtilities::Base::CaseShouldNotOccurException();
}
