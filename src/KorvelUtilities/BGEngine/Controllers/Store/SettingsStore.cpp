/*
 * Each setter changes one setting in the record from editableSettingsData() and then calls
 * SaveSettings(). The change has to come first, since the save takes no arguments and relies on
 * the record already being up to date.
 */
#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsStore.h"

namespace KorvelUtilities::BGEngine {

void SettingsStore::SaveMusicVolume(float volume) {
    editableSettingsData().musicVolume = volume;
    SaveSettings();
}

void SettingsStore::SaveSoundEffectsVolume(float volume) {
    editableSettingsData().soundEffectsVolume = volume;
    SaveSettings();
}

void SettingsStore::SaveLanguage(std::string language) {
    editableSettingsData().language = std::move(language);
    SaveSettings();
}

// Both fields are set before the single save, so the flag always describes the current name.
// JsonMembers leaves the flag out, so it lives only in memory.
void SettingsStore::SaveSoloGamePlayerName(std::string name, bool isTyped) {
    editableSettingsData().soloGamePlayerName = std::move(name);
    editableSettingsData().isSoloGamePlayerNameTyped = isTyped;
    SaveSettings();
}

void SettingsStore::SaveLastGamePlayerProfiles(std::vector<PlayerProfile> profiles) {
    editableSettingsData().lastGamePlayerProfiles = std::move(profiles);
    SaveSettings();
}

void SettingsStore::SaveDateOfRateAppPopupDisplayAttempt(Base::DateTime date) {
    editableSettingsData().dateOfRateAppPopupDisplayedAttempt = date;
    SaveSettings();
}

} // namespace KorvelUtilities::BGEngine
