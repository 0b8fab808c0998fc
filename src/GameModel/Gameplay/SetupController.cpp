#include "GameModel/Gameplay/SetupController.h"

#include "GameModel/Domain/GameEntities.h"
#include "KorvelUtilities/Base/Collections/ListExtensions.h"
#include "KorvelUtilities/Base/System/Random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

template <class Item>
std::vector<Item> Shuffled(std::vector<Item> items) {
    static KorvelUtilities::Base::Random random;
    KorvelUtilities::Base::ListExtensions::Shuffle(items, random);
    return items;
}

PlayerState CreateInitialPlayerState() {
    // The last background is never dealt; it can only be picked.
    std::vector<int> backgrounds(GameConstants::numberOfPaintingBackgrounds - 1);
    std::iota(backgrounds.begin(), backgrounds.end(), 1);
    backgrounds = Shuffled(std::move(backgrounds));

    PlayerState player;
    player.inspirationTokens = GameConstants::startingNumberOfInspirationTokens;
    for (std::size_t index = 0; index < player.paintingStates.size(); ++index) {
        player.paintingStates[index].backgroundIndex = backgrounds[index];
    }
    return player;
}

std::vector<const ArtCardEntity*> CreateDeck(const GameEntities& entities) {
    std::vector<const ArtCardEntity*> deck;
    for (const ArtCardEntity& card : entities.artCards()) {
        deck.push_back(&card);
    }
    return Shuffled(std::move(deck));
}

ActiveScoringCards ChooseScoringCards(const ScoringCardPicks& picks, const GameEntities& entities,
                                      bool chooseRandomScoringCardIfNull) {
    std::vector<const ScoringCardEntity*> available;
    for (const ScoringCardEntity& card : entities.scoringCards()) {
        if (std::ranges::find(picks, std::optional(card.model.id)) == picks.end()) {
            available.push_back(&card);
        }
    }
    available = Shuffled(std::move(available));

    ActiveScoringCards chosen;
    for (std::size_t index = 0; index < picks.size(); ++index) {
        const ScoringCardEntity* fill = chooseRandomScoringCardIfNull ? available[index] : nullptr;
        chosen[GameConstants::scoringCardBadgeTypes[index]] =
            picks[index] ? entities.ScoringCardForId(*picks[index]) : fill;
    }
    return chosen;
}

/// Takes the market's cards off the front of the deck.
MarketState CreateMarketState(std::vector<const ArtCardEntity*>& deck) {
    const auto dealtEnd = deck.begin() + GameConstants::numberOfCardsInMarket;
    MarketState market;
    for (auto card = deck.begin(); card != dealtEnd; ++card) {
        market.firstRowSlots.push_back({.artCardEntity = *card});
    }
    deck.erase(deck.begin(), dealtEnd);
    return market;
}

} // namespace

GameState SetupController::CreateGameState(const std::vector<PlayerId>& playerIds,
                                           const ScoringCardPicks& selectedScoringCards,
                                           std::shared_ptr<const GameEntities> gameEntities,
                                           bool chooseRandomScoringCardIfNull, bool isTutorial) {
    GameState state;
    for (const PlayerId& playerId : playerIds) {
        state.playerStates[playerId] = CreateInitialPlayerState();
    }
    state.tableOrder = isTutorial ? playerIds : Shuffled(playerIds);
    state.playerOnTurn = state.tableOrder.at(0);
    state.cardsInDeck = CreateDeck(*gameEntities);
    state.activeScoringCards = ChooseScoringCards(selectedScoringCards, *gameEntities, chooseRandomScoringCardIfNull);
    state.marketState = CreateMarketState(state.cardsInDeck);
    if (playerIds.size() == 1) {
        state.inspirationTokensForOdrell = GameConstants::startingNumberOfInspirationTokens;
    }
    state.entities = std::move(gameEntities);
    return state;
}
