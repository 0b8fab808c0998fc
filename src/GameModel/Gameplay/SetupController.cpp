/*
 * Builds the opening state of a game from one random source: the players with their backgrounds
 * and tokens, the seating, a shuffled deck, the scoring cards, and then the market, which is cut
 * from that deck. Cards are held as pointers into the game entities, so the state also takes a
 * share in their ownership.
 */
#include "GameModel/Gameplay/SetupController.h"

#include "GameModel/Domain/GameEntities.h"
#include "GameModel/Domain/Library/Library.h"
#include "KorvelUtilities/Base/Collections/ListExtensions.h"
#include "KorvelUtilities/Base/System/Random.h"

#include <algorithm>
#include <numeric>
#include <utility>

using KorvelUtilities::Base::Random;
using KorvelUtilities::Base::Shuffle;

namespace {

PlayerState CreateInitialPlayerState(Random& random) {
    // The last background is never dealt; it can only be picked.
    std::vector<int> backgrounds(GameConstants::numberOfPaintingBackgrounds - 1);
    // Backgrounds count from 1: if there were 7, the list would hold 1 to 6.
    std::iota(backgrounds.begin(), backgrounds.end(), 1);
    Shuffle(backgrounds, random);

    PlayerState player;
    player.inspirationTokens = GameConstants::startingNumberOfInspirationTokens;
    // Reading the shuffled list by index gives one player's paintings different backgrounds, so
    // the list must be at least as long as the number of paintings. Two players can get the same
    // ones, as each call shuffles a list of its own.
    for (std::size_t index = 0; index < player.paintingStates.size(); ++index) {
        player.paintingStates[index].backgroundIndex = backgrounds[index];
    }
    return player;
}

std::vector<const ArtCardEntity*> CreateDeck(const GameEntities& entities, Random& random) {
    std::vector<const ArtCardEntity*> deck;
    // Bound by reference, because the address of a loop copy would dangle.
    for (const ArtCardEntity& card : entities.artCards()) {
        deck.push_back(&card);
    }
    Shuffle(deck, random);
    return deck;
}

ActiveScoringCards ChooseScoringCards(const ScoringCardPicks& picks, const GameEntities& entities,
                                      bool chooseRandomScoringCardIfNull, Random& random) {
    std::vector<const ScoringCardEntity*> available;
    for (const ScoringCardEntity& card : entities.scoringCards()) {
        // Picked cards are left out so that a random fill cannot repeat one of them.
        if (std::ranges::find(picks, std::optional(card.model.id)) == picks.end()) {
            available.push_back(&card);
        }
    }
    Shuffle(available, random);

    ActiveScoringCards chosen;
    for (std::size_t index = 0; index < picks.size(); ++index) {
        // Indexed by badge, so picks leave gaps: with a pick only on the second badge, the fills
        // are cards 0, 2 and 3 of the shuffled list. The lookup happens even where a pick exists,
        // so random filling needs at least as many unpicked cards as there are badges.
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
    Random random = Random::FromDevice();
    GameState state;
    for (const PlayerId& playerId : playerIds) {
        state.playerStates[playerId] = CreateInitialPlayerState(random);
    }
    state.tableOrder = playerIds;
    if (!isTutorial) {
        Shuffle(state.tableOrder, random);
    }
    // Throws when no players are given.
    state.playerOnTurn = state.tableOrder.at(0);
    state.cardsInDeck = CreateDeck(*gameEntities, random);
    state.activeScoringCards =
        ChooseScoringCards(selectedScoringCards, *gameEntities, chooseRandomScoringCardIfNull, random);
    // Needs the finished deck and shortens it, so a card dealt to the market cannot be drawn
    // again.
    state.marketState = CreateMarketState(state.cardsInDeck);
    if (playerIds.size() == 1) {
        state.inspirationTokensForOdrell = GameConstants::startingNumberOfInspirationTokens;
    }
    // Moved last, since the steps above still read the entities.
    state.entities = std::move(gameEntities);
    return state;
}

ActiveScoringCards SetupController::ChooseBetaScoringCards(const GameEntities& gameEntities) {
    namespace Cards = Library::ScoringCard;
    return {{PointsBadgeType::Red, gameEntities.ScoringCardForId(Cards::variety().id)},
            {PointsBadgeType::Green, gameEntities.ScoringCardForId(Cards::repetition().id)},
            {PointsBadgeType::Blue, gameEntities.ScoringCardForId(Cards::emphasis().id)},
            {PointsBadgeType::Purple, gameEntities.ScoringCardForId(Cards::composition().id)}};
}
