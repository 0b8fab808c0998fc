#pragma once

#include "GameModel/Domain/Player.h"
#include "GameModel/Domain/PointsBadgeType.h"
#include "GameModel/State/GameState/MarketState.h"
#include "GameModel/State/GameState/PlayerState.h"
#include "KorvelUtilities/Base/Collections/OrderedMap.h"

#include <memory>
#include <optional>
#include <vector>

class GameEntities;
struct ScoringCardEntity;

/// Local games are played in the stage `Uninitialized`; only online games are ever `Playing`.
enum class GameStage { Uninitialized, Playing, Ended };

constexpr auto EnumNames(GameStage) {
    return std::array{"Uninitialized", "Playing", "Ended"};
}

template <class Value>
using PerBadgeType = KorvelUtilities::Base::OrderedMap<PointsBadgeType, Value>;

/// Red, Green, Blue, Purple. A card is null only in the painting-creator sandbox.
using ActiveScoringCards = PerBadgeType<const ScoringCardEntity*>;

/// Everything there is to know about one game. A copy is deep, but shares the card entities.
struct GameState {
    GameStage currentStage = GameStage::Uninitialized;
    std::vector<PlayerId> tableOrder;
    PlayerId playerOnTurn;
    /// Drawn from the back.
    std::vector<const ArtCardEntity*> cardsInDeck;
    ActiveScoringCards activeScoringCards;
    MarketState marketState;
    /// In the order of the seats at setup, which is not the table order.
    KorvelUtilities::Base::OrderedMap<PlayerId, PlayerState> playerStates;
    /// The tokens of the automatic rival; present exactly in a game of one player.
    std::optional<int> inspirationTokensForOdrell;

    /// Keeps alive the cards that the members above point at. Not stored.
    std::shared_ptr<const GameEntities> entities;

    GameState Clone() const { return *this; }

    bool operator==(const GameState&) const = default;

    static void JsonMembers(auto& self, auto& member) {
        member("currentStage", self.currentStage);
        member("tableOrder", self.tableOrder);
        member("playerOnTurn", self.playerOnTurn);
        member("cardsInDeck", self.cardsInDeck);
        member("activeScoringCards", self.activeScoringCards);
        member("marketState", self.marketState);
        member("playerStates", self.playerStates);
        member("inspirationTokensForOdrell", self.inspirationTokensForOdrell);
    }
};
