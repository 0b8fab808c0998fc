/*
 * Joins two bases: `SettingsStore`, which works with settings through virtual accessors, and
 * `FileStore`, which owns the record and its file. The overrides connect them by handing out the
 * record in `data()` and by routing saves through one method. Callers read with the plain getters
 * and change things with the `Save` methods, each of which alters the record and writes it.
 */
#pragma once

#include "Controllers/Store/VarnelSettingsData.h"
#include "GameModel/Gameplay/SetupController.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsStore.h"
#include "KorvelUtilities/Store/FileStore.h"
#include "Platform/Core/Geometry.h"

/// The settings file. It holds the defaults until `Load`, and when the file cannot be read. Every setter writes the
/// whole file; when the disk refuses, that is logged and the setting holds for this run.
class VarnelSettingsStore final : public KorvelUtilities::BGEngine::SettingsStore,
                                  public KorvelUtilities::Store::FileStore<VarnelSettingsData> {
public:
    /// Bottom, middle, top.
    using ArtCardsInSlots = std::array<std::optional<ArtCardId>, GameConstants::numberOfCardsInPainting>;

    explicit VarnelSettingsStore(std::filesystem::path dataPath);
    ~VarnelSettingsStore() override;

    // Refers to the live record, not to a copy, so later changes by the setters show through it. A
    // record must be present.
    const VarnelSettingsData& settingsData() const override { return data().value(); }

    // Always has the full number of slots, even when the stored list is shorter.
    ScoringCardPicks lastGameScoringCards() const;
    ScoringCardPicks paintingCreatorScoringCards() const;
    ArtCardsInSlots paintingCreatorArtCardsInSlots() const;
    int paintingCreatorBackgroundIndex() const { return settingsData().paintingCreatorBackgroundIndex; }
    bool didStartFirstGame() const { return settingsData().didStartFirstGame; }
    bool autoEndTurn() const { return settingsData().autoEndTurn; }
    std::optional<Platform::PixelSize> screenResolution() const;
    bool fullScreen() const { return settingsData().fullScreen; }

    void SaveLastGameScoringCards(const ScoringCardPicks& selectedScoringCards);
    void SavePaintingCreatorScoringCards(const ScoringCardPicks& selectedScoringCards);
    void SavePaintingCreatorArtCardsInSlots(const ArtCardsInSlots& artCardsInSlots);
    void SavePaintingCreatorBackgroundIndex(int backgroundIndex);
    void SaveDidStartFirstGame(bool didStartFirstGame);
    void SaveAutoEndTurn(bool shouldAutoEndTurn);
    void SaveScreen(Platform::PixelSize resolution, bool isFullScreen);

private:
    // Private here, so that users of this class must go through the setters and no change goes
    // without its save. A base class can still reach it by virtual call.
    VarnelSettingsData& editableSettingsData() override { return data().value(); }
    // Does not report failure to the caller when the disk refuses.
    void SaveSettings() override;

    std::optional<VarnelSettingsData> InitializeData() const override;
    void HandleDataDeserializationFailedDuringLoad() override;
};
