/*
 * Rejects a state at the first broken rule by throwing from Require, so a normal return means that
 * the checks passed. Validate goes from the table over the deck, the market and the Scoring Cards
 * to each player's hand, tokens, paintings and round progress. The small checks for cards, tokens
 * and backgrounds are shared, so a limit changed in one of them applies wherever it is used.
 */
#include "GameModel/State/GameStateValidator.h"

#include "GameModel/State/GameState/GameState.h"

#include <algorithm>
#include <span>
#include <stdexcept>

using namespace GameConstants;

namespace {

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::invalid_argument(problem);
    }
}

// Both ends are included. The wide type takes the signed sizes from std::ssize without narrowing.
bool IsWithin(std::ptrdiff_t value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

void CheckCards(std::span<const ArtCardEntity* const> cards) {
    Require(std::ranges::find(cards, nullptr) == cards.end(), "A card is missing");
}

void CheckTokens(int count) {
    // The limit is for one count by itself: a single player or slot may hold as many as a full
    // table starts with.
    constexpr int tokensInTheBox = maxNumberOfPlayers * startingNumberOfInspirationTokens;
    Require(IsWithin(count, 0, tokensInTheBox), "A count of tokens is out of range");
}

void CheckBackground(std::optional<int> background) {
    // Backgrounds count from 1, so 0 fails, as does an absent one.
    Require(background && IsWithin(*background, 1, numberOfPaintingBackgrounds), "A background is out of range");
}

void CheckChosenCard(const PositionedArtCard& chosen) {
    const PositionData& position = chosen.positionData;
    Require(chosen.item != nullptr, "The chosen card is missing");
    Require(position.positionType == PositionType::Market && position.rowIndex == 0 && position.columnIndex &&
                IsWithin(*position.columnIndex, 0, numberOfCardsInMarket - 1),
            "The chosen card was not in the market");
}

void CheckRoundProgress(const PlayerRoundProgressState& progress) {
    if (progress.chosenArtCard) {
        CheckChosenCard(*progress.chosenArtCard);
    }
    CheckTokens(progress.takenInspirationTokens.value_or(0));
    // Cards and background come together or not at all: a background without cards fails on the
    // number of layers, and three cards without a background fail in CheckBackground.
    if (!progress.cardsForCompletedPainting.empty() || progress.backgroundIndexForCompletedPainting) {
        Require(std::ssize(progress.cardsForCompletedPainting) == numberOfCardsInPainting,
                "A painting does not have three layers");
        CheckCards(progress.cardsForCompletedPainting);
        CheckBackground(progress.backgroundIndexForCompletedPainting);
    }
}

void CheckPlayer(const PlayerState& player) {
    Require(std::ssize(player.artCards) <= maxCardsInHand, "A hand holds too many cards");
    CheckCards(player.artCards);
    CheckTokens(player.inspirationTokens);
    for (const PaintingState& painting : player.paintingStates) {
        CheckBackground(painting.backgroundIndex);
        // An unfinished painting may have null layers, but its background must be valid from the
        // start.
        if (painting.isCompleted) {
            CheckCards(painting.artCards);
        }
    }
    CheckRoundProgress(player.roundProgressState);
}

void CheckTable(const GameState& state) {
    Require(IsWithin(std::ssize(state.playerStates), 1, maxNumberOfPlayers), "The number of players is out of range");
    // Compares regardless of order: for players A and B, the order B, A passes, while A, A or A
    // alone fails.
    Require(std::ranges::is_permutation(state.tableOrder, state.playerStates.keys()),
            "The table order is not the players");
    Require(state.playerStates.contains(state.playerOnTurn), "The player on turn is not in the game");
    // Both sides must agree: one player without a count for the rival fails, and so do two players
    // with one.
    Require(state.inspirationTokensForOdrell.has_value() == (state.playerStates.size() == 1),
            "The rival plays in solo games and in no others");
    CheckTokens(state.inspirationTokensForOdrell.value_or(0));
}

void CheckMarket(const MarketState& market) {
    Require(std::ssize(market.firstRowSlots) == numberOfCardsInMarket && market.secondRowSlots.empty(),
            "The market is not one row of five slots");
    for (const MarketSlotState& slot : market.firstRowSlots) {
        CheckTokens(slot.inspirationTokens);
    }
}

} // namespace

void GameStateValidator::Validate(const GameState& state) {
    CheckTable(state);
    CheckCards(state.cardsInDeck);
    CheckMarket(state.marketState);
    Require(std::ranges::is_permutation(state.activeScoringCards.keys(), scoringCardBadgeTypes),
            "The Scoring Cards are not on the four ribbon colours");
    for (const auto& [playerId, player] : state.playerStates) {
        CheckPlayer(player);
    }
}
