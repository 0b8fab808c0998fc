#pragma once

#include "GameModel/Domain/CardId.h"
#include "GameModel/Domain/GameConstants.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsData.h"

/// Everything in the settings file. Once read, it names only cards, languages and backgrounds that exist.
struct VarnelSettingsData : KorvelUtilities::BGEngine::SettingsData {
    using ScoringCards = std::vector<std::optional<ScoringCardId>>;
    using ArtCards = std::vector<std::optional<ArtCardId>>;

    ScoringCards lastGameScoringCards;
    ScoringCards paintingCreatorScoringCards = ScoringCards(GameConstants::numberOfScoringCards);
    ArtCards paintingCreatorArtCardsInSlots;
    int paintingCreatorBackgroundIndex = 1;
    bool didStartFirstGame = false;
    bool autoEndTurn = false;

    static void JsonMembers(auto& self, auto& member) {
        member("lastGameScoringCards", self.lastGameScoringCards);
        member("paintingCreatorScoringCards", self.paintingCreatorScoringCards);
        member("paintingCreatorArtCardsInSlots", self.paintingCreatorArtCardsInSlots);
        member("paintingCreatorBackgroundIndex", self.paintingCreatorBackgroundIndex);
        member("didStartFirstGame", self.didStartFirstGame);
        member("autoEndTurn", self.autoEndTurn);
        SettingsData::JsonMembers(self, member);
    }

    void OnJsonRead();
};
