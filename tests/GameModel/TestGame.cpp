/*
 * Builds the dealt game that the tests share and rigs it past the rules of a turn. Deal seats the
 * players and turns titles into picks, and the other methods look up cards in that game or change
 * its state directly.
 */
#include "GameModel/TestGame.h"

namespace {

std::shared_ptr<GameDependencies> Deal(int numberOfPlayers, const std::vector<std::string>& scoringCards) {
    std::vector<PlayerId> players;
    for (int seat = 0; seat < numberOfPlayers; ++seat) {
        players.push_back({"p" + std::to_string(seat)});
    }
    ScoringCardPicks picks;
    // Picks without a title stay empty, and dealing fills them at random.
    for (std::size_t index = 0; index < scoringCards.size(); ++index) {
        picks.at(index) = ScoringCardId("ScoringCard_" + scoringCards[index]);
    }
    // The flag keeps p0 in the first seat; ordinary deals shuffle the table.
    return GameDependencies::CreateAndSetUpNewGame(players, picks, /*isTutorial=*/true);
}

} // namespace

// The reference members are bound through rules, so rules has to be declared before them. A copy
// refers to the same game.
TestGame::TestGame(int numberOfPlayers, const std::vector<std::string>& scoringCards)
    : rules(Deal(numberOfPlayers, scoringCards)) {}

// The entity belongs to this game. Cards are compared by address, so those of two games never
// match.
const ArtCardEntity* TestGame::Card(const std::string& title) const {
    return rules->gameEntities->ArtCardForId(ArtCardId("Art_" + title));
}

std::vector<const ArtCardEntity*> TestGame::Cards(const std::vector<std::string>& titles) const {
    std::vector<const ArtCardEntity*> cards;
    for (const std::string& title : titles) {
        cards.push_back(Card(title));
    }
    return cards;
}

PaintingState TestGame::Painting(const std::string& bottom, const std::string& middle, const std::string& top) const {
    return {.artCards = {Card(bottom), Card(middle), Card(top)}};
}

void TestGame::SetHand(const PlayerId& player, const std::vector<std::string>& titles) {
    // Replaces the hand without removing the cards from deck or market.
    state.ApplyChanges([&](GameState& rigged) { rigged.playerStates.at(player).artCards = Cards(titles); });
}

void TestGame::GivePaintings(const PlayerId& player, const PaintingState& painting, int count) {
    for (int given = 0; given < count; ++given) {
        // The index is asked for anew each time, because completing a painting moves on to the
        // next one.
        state.CompletePaintingInProgress(painting.artCards, state.IndexOfPaintingInProgress(player), player);
    }
}

std::vector<int> TestGame::MarketTokens() const {
    std::vector<int> tokens;
    for (const MarketSlotState& slot : state.MarketSlotStatesForRow(0)) {
        tokens.push_back(slot.inspirationTokens);
    }
    return tokens;
}
