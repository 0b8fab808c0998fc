/*
 * Keeps the settings in memory and writes them through to the file. Getters read the record,
 * turning its lists into arrays of fixed size; setters change the record first and then call
 * `SaveSettings`, which logs a failed write and carries on. Both directions expect a record to be
 * present, which is why the constructor creates one at once.
 */
#include "Controllers/Store/VarnelSettingsStore.h"
#include "Controllers/Json/VarnelSettingsDataSerializer.h"
#include "KorvelUtilities/Logging/KVLog.h"

namespace {

/// Volumes, a language, a few names and card picks come to about a kilobyte; sixty-four leave room for long names in
/// any script.
constexpr std::size_t maxSettingsFileSize = 64 << 10;

/// Slots that the file lacks are empty.
template <class Slots>
Slots ToSlots(const std::vector<typename Slots::value_type>& stored) {
    // The slots start out empty, and the smaller of the two sizes is copied, so neither side is
    // overrun: for three slots, two stored cards fill the first two, and of five stored cards the
    // first three are taken.
    Slots slots;
    std::copy_n(stored.begin(), std::min(stored.size(), slots.size()), slots.begin());
    return slots;
}

} // namespace

VarnelSettingsStore::VarnelSettingsStore(std::filesystem::path dataPath)
    : FileStore(std::move(dataPath), maxSettingsFileSize, std::make_shared<VarnelSettingsDataSerializer>()) {
    // Makes the defaults available before `Load`; without it `settingsData()` would find no value
    // to refer to.
    data().emplace();
}

VarnelSettingsStore::~VarnelSettingsStore() = default;

ScoringCardPicks VarnelSettingsStore::lastGameScoringCards() const {
    return ToSlots<ScoringCardPicks>(settingsData().lastGameScoringCards);
}

ScoringCardPicks VarnelSettingsStore::paintingCreatorScoringCards() const {
    return ToSlots<ScoringCardPicks>(settingsData().paintingCreatorScoringCards);
}

VarnelSettingsStore::ArtCardsInSlots VarnelSettingsStore::paintingCreatorArtCardsInSlots() const {
    return ToSlots<ArtCardsInSlots>(settingsData().paintingCreatorArtCardsInSlots);
}

void VarnelSettingsStore::SaveLastGameScoringCards(const ScoringCardPicks& selectedScoringCards) {
    // Replaces the whole list. Empty picks are stored too, so each card comes back in the slot it
    // was chosen for.
    editableSettingsData().lastGameScoringCards.assign(selectedScoringCards.begin(), selectedScoringCards.end());
    SaveSettings();
}

void VarnelSettingsStore::SavePaintingCreatorScoringCards(const ScoringCardPicks& selectedScoringCards) {
    editableSettingsData().paintingCreatorScoringCards.assign(selectedScoringCards.begin(), selectedScoringCards.end());
    SaveSettings();
}

void VarnelSettingsStore::SavePaintingCreatorArtCardsInSlots(const ArtCardsInSlots& artCardsInSlots) {
    editableSettingsData().paintingCreatorArtCardsInSlots.assign(artCardsInSlots.begin(), artCardsInSlots.end());
    SaveSettings();
}

void VarnelSettingsStore::SavePaintingCreatorBackgroundIndex(int backgroundIndex) {
    editableSettingsData().paintingCreatorBackgroundIndex = backgroundIndex;
    SaveSettings();
}

void VarnelSettingsStore::SaveDidStartFirstGame(bool didStartFirstGame) {
    editableSettingsData().didStartFirstGame = didStartFirstGame;
    SaveSettings();
}

void VarnelSettingsStore::SaveAutoEndTurn(bool shouldAutoEndTurn) {
    editableSettingsData().autoEndTurn = shouldAutoEndTurn;
    SaveSettings();
}

std::optional<Platform::PixelSize> VarnelSettingsStore::screenResolution() const {
    const auto& stored = settingsData().screenResolution;
    return stored ? std::optional(Platform::PixelSize{stored->width, stored->height}) : std::nullopt;
}

void VarnelSettingsStore::SaveScreen(Platform::PixelSize resolution, bool isFullScreen) {
    // Both values are changed before the single save, so the file is not written with a new
    // resolution beside an old full screen setting.
    editableSettingsData().screenResolution = {resolution.width, resolution.height};
    editableSettingsData().fullScreen = isFullScreen;
    SaveSettings();
}

// The record has already been changed when this runs, so a failed write loses nothing in memory.
// Errors other than `std::system_error` still reach the caller;
// `std::filesystem::filesystem_error` is one of those caught.
void VarnelSettingsStore::SaveSettings() {
    try {
        Save();
    } catch (const std::system_error& error) {
        KorvelUtilities::Logging::KVLog::LogError("SettingsNotSaved", error.what());
    }
}

// A default-constructed record, with the same values as the constructor puts in place.
std::optional<VarnelSettingsData> VarnelSettingsStore::InitializeData() const {
    return VarnelSettingsData();
}

// The record is reset instead of the error being passed on, and the next setter then writes a
// complete file again.
void VarnelSettingsStore::HandleDataDeserializationFailedDuringLoad() {
    ResetData();
}
