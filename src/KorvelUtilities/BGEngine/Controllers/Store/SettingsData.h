#pragma once

#include "KorvelUtilities/BGEngine/Model/PlayerProfile.h"
#include "KorvelUtilities/Base/System/DateTime.h"

#include <vector>

namespace KorvelUtilities::BGEngine {

/// The settings that every game has. The game derives the record that is stored.
struct SettingsData {
    static constexpr const char* activePlayerProfileId = "0";
    static constexpr const char* defaultLanguage = "en-us";

    float musicVolume = 1;
    float soundEffectsVolume = 1;
    std::optional<std::string> soloGamePlayerName;
    /// Known only in the run that saved the name, as for a `PlayerProfile`.
    bool isSoloGamePlayerNameTyped = false;
    std::string language = defaultLanguage;
    std::vector<PlayerProfile> lastGamePlayerProfiles;
    std::optional<Base::DateTime> dateOfRateAppPopupDisplayedAttempt;

    static void JsonMembers(auto& self, auto& member) {
        member("musicVolume", self.musicVolume);
        member("soundEffectsVolume", self.soundEffectsVolume);
        member("soloGamePlayerName", self.soloGamePlayerName);
        member("language", self.language);
        member("lastGamePlayerProfiles", self.lastGamePlayerProfiles);
        member("dateOfRateAppPopupDisplayedAttempt", self.dateOfRateAppPopupDisplayedAttempt);
    }
};

} // namespace KorvelUtilities::BGEngine
