/*
 * Gives the engine typed access to settings whose storage belongs to a derived class. Getters read
 * through settingsData(), while setters go through editableSettingsData() and then SaveSettings(),
 * so both accessors must lead to the same record for a saved value to be read back.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsData.h"

namespace KorvelUtilities::BGEngine {

/// The engine's share of the settings file. Every setter writes the whole file.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual const SettingsData& settingsData() const = 0;

    float musicVolume() const { return settingsData().musicVolume; }
    // The getters for text, dates and profiles return copies, so a caller's value stays as it was
    // when a later setter changes the record.
    float soundEffectsVolume() const { return settingsData().soundEffectsVolume; }
    std::string language() const { return settingsData().language; }
    std::optional<std::string> soloGamePlayerName() const { return settingsData().soloGamePlayerName; }
    bool isSoloGamePlayerNameTyped() const { return settingsData().isSoloGamePlayerNameTyped; }
    std::vector<PlayerProfile> lastGamePlayerProfiles() const { return settingsData().lastGamePlayerProfiles; }

    std::optional<Base::DateTime> dateOfRateAppPopupDisplayAttempt() const {
        return settingsData().dateOfRateAppPopupDisplayedAttempt;
    }

    void SaveMusicVolume(float volume);
    void SaveSoundEffectsVolume(float volume);
    void SaveLanguage(std::string language);
    void SaveSoloGamePlayerName(std::string name, bool isTyped);
    void SaveLastGamePlayerProfiles(std::vector<PlayerProfile> profiles);
    void SaveDateOfRateAppPopupDisplayAttempt(Base::DateTime date);

private:
    // Private, so callers can change a setting only through the setters above, which pair each
    // change with a save.
    virtual SettingsData& editableSettingsData() = 0;
    virtual void SaveSettings() = 0;
};

} // namespace KorvelUtilities::BGEngine
