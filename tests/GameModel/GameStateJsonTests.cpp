/*
 * Checks the stored text form of a game state from three sides: reading and writing back gives the
 * same characters, cards are resolved to the entities of the reading game, and damaged texts are
 * refused. One stored text feeds all three tests. Read and Write are the two directions that the
 * round trip joins, and the refusal test breaks that text in one place at a time before handing it
 * to Read.
 */
#include "Controllers/Json/VarnelGameStateSerializer.h"
#include "GameModel/TestGame.h"
#include "KorvelUtilities/Base/System/StringExtensions.h"

#include <gtest/gtest.h>

using KorvelUtilities::Base::ReplaceFirst;
using KorvelUtilities::Json::VersionedDataDeserializationFailedException;

namespace {

// A solo game in mid-turn, with an empty slot, an empty Scoring Card pick and a hand card on the easel.
const std::string storedData =
    R"({"currentStage":"Uninitialized","tableOrder":[{"id":"p0"}],"playerOnTurn":{"id":"p0"},)"
    R"("cardsInDeck":["Art_Deep","Art_Vast"],"activeScoringCards":[{"Key":"Red","Value":"ScoringCard_Space"},)"
    R"({"Key":"Green","Value":null},{"Key":"Blue","Value":"ScoringCard_Style"},)"
    R"({"Key":"Purple","Value":"ScoringCard_Variety"}],"marketState":{"firstRowSlots":[)"
    R"({"artCardEntity":"Art_Game","inspirationTokens":1},{"artCardEntity":null,"inspirationTokens":0},)"
    R"({"artCardEntity":"Art_Trap","inspirationTokens":0},{"artCardEntity":"Art_Bait","inspirationTokens":0},)"
    R"({"artCardEntity":"Art_Mess","inspirationTokens":0}],"secondRowSlots":[]},)"
    R"("playerStates":[{"Key":{"id":"p0"},"Value":{"artCards":["Art_Pride"],"paintingStates":[)"
    R"({"artCards":["Art_Heavy","Art_Risky","Art_View"],"isCompleted":true,"backgroundIndex":20},)"
    R"({"artCards":[null,"Art_Pride",null],"isCompleted":false,"backgroundIndex":1},)"
    R"({"artCards":[null,null,null],"isCompleted":false,"backgroundIndex":7}],)"
    R"("roundProgressState":{"chosenArtCard":{"item":"Art_Pride","positionData":{"positionType":"Market",)"
    R"("columnIndex":1,"rowIndex":0,"paintingOrder":null,"pointsBadge":null}},"takenInspirationTokens":2,)"
    R"("cardsForCompletedPainting":[],"backgroundIndexForCompletedPainting":null},)"
    R"("hasAbandonedGame":false,"inspirationTokens":5}}],"inspirationTokensForOdrell":2})";

// The envelope is a version number around the data. Both forms are kept so that the tests can read
// the bare data and still expect the envelope on writing.
const std::string stored = R"({"version":0,"data":)" + storedData + "}";

// Each call reads against game dependencies of its own, so states from two calls are compared here
// as text and not by their cards. Refused text leaves this chain as an exception.
GameState Read(const std::string& json) {
    return VarnelGameStateSerializer::CreateDeserializer(*GameDependencies::Create())
        .DeserializeFromString(json)
        .value();
}

// Writing needs no game, unlike reading, which has to look up the cards behind the ids.
std::string Write(const GameState& state) {
    return VarnelGameStateSerializer::CreateSerializer().SerializeToString(state);
}

} // namespace

// The texts are compared character by character, so the order of the fields and the nulls written
// out for empty values belong to the format. A renamed or reordered field fails here, even if
// reading and writing still agree with each other.
TEST(GameStateJson, TheStoredFormatIsKeptAndIsAlsoReadWithoutItsEnvelope) {
    EXPECT_EQ(Write(Read(stored)), stored);
    EXPECT_EQ(Write(Read(storedData)), stored);
}

// Card lists hold pointers, so equality means the very same entities. A reader that made its own
// copies of the two cards would fail, although the ids matched.
TEST(GameStateJson, AStateIsReadIntoTheReadersOwnCards) {
    const TestGame game(2);
    const auto state = VarnelGameStateSerializer::CreateDeserializer(*game.rules).DeserializeFromString(stored);

    EXPECT_EQ(state.value().cardsInDeck, game.Cards({"Deep", "Vast"}));
}

TEST(GameStateJson, AStateThatTheRulesCannotMakeIsRefused) {
    // Each pair holds a sound fragment and its damaged replacement, and the first fragment must
    // occur in the stored text exactly as written. Most cases sit just past a limit: the row has
    // columns 0 to 4, so 5 is refused, and background 20 is read while 21 is not. The 2000000000
    // still fits a 32-bit int, so a range rule and not the number parser has to refuse it.
    const std::pair<const char*, const char*> damages[] = {
        {R"("tableOrder":[{"id":"p0"}])", R"("tableOrder":[{"id":"p0"},{"id":"p0"}])"},
        {R"("tableOrder":[{"id":"p0"}])", R"("tableOrder":[{"id":"p1"}])"},
        {R"("playerOnTurn":{"id":"p0"})", R"("playerOnTurn":{"id":"p1"})"},
        {R"("Art_Deep")", R"("Art_Nothing")"},
        {R"("Art_Deep")", "null"},
        {R"("Art_Heavy")", "null"},
        {R"(["Art_Pride"])", "[null]"},
        {R"(["Art_Pride"])", R"(["Art_Pride","Art_Truth","Art_Moment","Art_Escape","Art_Beauty","Art_Nature"])"},
        {R"("Key":"Green")", R"("Key":"Silver")"},
        {R"("Key":"Green")", R"("Key":"Red")"},
        {R"({"artCardEntity":null,"inspirationTokens":0},)", ""},
        {R"(,{"artCards":[null,null,null],"isCompleted":false,"backgroundIndex":7})", ""},
        {"[null,null,null]", "[null,null]"},
        {R"("item":"Art_Pride")", R"("item":null)"},
        {R"("Market")", R"("Hand")"},
        {R"("columnIndex":1)", R"("columnIndex":5)"},
        {R"("rowIndex":0)", R"("rowIndex":1)"},
        {R"("cardsForCompletedPainting":[])", R"("cardsForCompletedPainting":["Art_Heavy"])"},
        {R"("backgroundIndex":20)", R"("backgroundIndex":21)"},
        {R"("backgroundIndex":7)", R"("backgroundIndex":0)"},
        {R"("backgroundIndex":7)", R"("backgroundIndex":null)"},
        {R"("inspirationTokens":1)", R"("inspirationTokens":1000000)"},
        {R"("inspirationTokens":5)", R"("inspirationTokens":-1)"},
        {R"("takenInspirationTokens":2)", R"("takenInspirationTokens":21)"},
        {R"(Odrell":2)", R"(Odrell":2000000000)"},
        {R"(Odrell":2)", R"(Odrell":null)"},
    };
    // EXPECT lets the remaining damages run after a failure, and the message names the pair, since
    // all cases share this one statement.
    for (const auto& [sound, damaged] : damages) {
        EXPECT_THROW(Read(ReplaceFirst(stored, sound, damaged)), VersionedDataDeserializationFailedException)
            << sound << " -> " << damaged;
    }
    // Valid JSON, but with neither an envelope nor a single field of a state.
    EXPECT_THROW(Read("{}"), VersionedDataDeserializationFailedException);
    // The serializer itself wrote this text, so its form is sound. What remains to be refused is
    // the table of six, one more than the largest game the other tests deal.
    EXPECT_THROW(Read(Write(*TestGame(6).state.gameState())), VersionedDataDeserializationFailedException);
}
