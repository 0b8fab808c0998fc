#pragma once

#include "GameModel/Domain/CardId.h"
#include "GameModel/Domain/GameConstants.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsData.h"

/// Everything in the settings file. Once read, it names only cards, languages and backgrounds that exist.
struct VarnelSettingsData : KorvelUtilities::BGEngine::SettingsData {
    /// The window's size out of full screen, as chosen in the options.
    struct Resolution {
        int width = 0;
        int height = 0;

        static void JsonMembers(auto& self, auto& member) {
            member("width", self.width);
            member("height", self.height);
        }
    };

    using ScoringCards = std::vector<std::optional<ScoringCardId>>;
    using ArtCards = std::vector<std::optional<ArtCardId>>;

    ScoringCards lastGameScoringCards;
    ScoringCards paintingCreatorScoringCards = ScoringCards(GameConstants::numberOfScoringCards);
    ArtCards paintingCreatorArtCardsInSlots;
    int paintingCreatorBackgroundIndex = 1;
    bool didStartFirstGame = false;
    bool autoEndTurn = false;
    /// None until a resolution or full screen is chosen; a file from before they were kept has neither.
    std::optional<Resolution> screenResolution;
    bool fullScreen = false;

    static void JsonMembers(auto& self, auto& member) {
        member("lastGameScoringCards", self.lastGameScoringCards);
        member("paintingCreatorScoringCards", self.paintingCreatorScoringCards);
        member("paintingCreatorArtCardsInSlots", self.paintingCreatorArtCardsInSlots);
        member("paintingCreatorBackgroundIndex", self.paintingCreatorBackgroundIndex);
        member("didStartFirstGame", self.didStartFirstGame);
        member("autoEndTurn", self.autoEndTurn);
        member("screenResolution", self.screenResolution);
        member("fullScreen", self.fullScreen);
        SettingsData::JsonMembers(self, member);
    }

    void OnJsonRead();
};
