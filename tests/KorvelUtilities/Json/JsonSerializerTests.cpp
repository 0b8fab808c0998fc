/*
 * Exercises reading and writing of typed values through JsonTree. Several tests send text through
 * Rewritten, which parses it, builds a value and writes that value out again, so one comparison
 * covers both directions. Table gathers the member kinds under test, and its JsonMembers drives
 * reading and writing alike.
 */
#include "KorvelUtilities/BGEngine/Model/AIDifficulty.h"
#include "KorvelUtilities/BGEngine/Model/PlayerId.h"
#include "KorvelUtilities/Json/DictionaryAsListJsonConverter.h"
#include "KorvelUtilities/Json/JsonSerializer.h"
#include "KorvelUtilities/Json/StackAsListJsonConverter.h"

#include <gmock/gmock.h>

namespace KorvelUtilities::Json {
namespace {

using BGEngine::AIDifficulty;
using BGEngine::PlayerId;
using Seats = Base::OrderedMap<PlayerId, AIDifficulty>;

// The defaults matter: a member absent from the text keeps them, so {} reads as a table named
// unnamed with volume 1.
struct Table {
    std::string name = "unnamed";
    int round = 0;
    float volume = 1;
    std::array<std::optional<bool>, 2> votes;
    std::vector<PlayerId> order;
    Seats seats;
    std::optional<Base::DateTime> ended;
    JsonTree extra;

    static void JsonMembers(auto& self, auto& member) {
        member("name", self.name);
        member("round", self.round);
        member("volume", self.volume);
        member("votes", self.votes);
        member("order", self.order);
        member("seats", self.seats);
        member("ended", self.ended);
        member("extra", self.extra);
    }
};

template <class T>
std::string Rewritten(std::string_view text, const JsonSettings& settings = {}) {
    return ToJson(FromJson<T>(JsonTree::Parse(text), settings), settings).ToString();
}

TEST(Json, WritesEveryMemberInOrderAndReadsItBack) {
    // A player id is an object in a list but a plain string as a key. 0.1 must come back without
    // the extra digits a float shows when widened to double.
    const std::string text = R"({"name":"Zoë","round":-3,"volume":0.1,"votes":[null,true],"order":[{"id":"p1"}],)"
                             R"("seats":{"p1":"Hard","p0":"Easy"},"ended":"2024-03-09T17:05:00.25Z",)"
                             R"("extra":{"z":[1.0],"a":null}})";
    EXPECT_EQ(Rewritten<Table>(text), text);
}

TEST(Json, ReadsLenientlyWhereNothingIsLost) {
    // null leaves the list empty, 2.0 is taken as the integer 2, and a difficulty may come in
    // another letter case or as a number, such as 1 for Medium.
    EXPECT_EQ(Rewritten<Table>(R"({"unknown":1,"order":null,"round":2.0,"seats":{"a":"hARD","b":1}})"),
              R"({"name":"unnamed","round":2,"volume":1.0,"votes":[null,null],"order":[],)"
              R"("seats":{"a":"Hard","b":"Medium"},"ended":null,"extra":null})");
}

TEST(Json, RefusesWhatDoesNotFitWithoutQuotingIt) {
    // 2147483648 is one above the largest 32-bit int, 1e39 fits a double but not a float, and
    // 1e999 fits neither. An array of fixed size needs its exact number of elements, so one vote
    // is refused.
    for (const std::string& text : std::vector<std::string>{
             R"({"name":"secret)", R"(["secret"])", R"({"name":5})", R"({"round":"secret"})", R"({"round":null})",
             R"({"round":2147483648})", R"({"round":1.5})", R"({"volume":1e39})", R"({"volume":1e999})",
             R"({"votes":[true]})", R"({"order":{}})", R"({"order":[null]})", R"({"seats":{"secret":"secret"}})",
             R"({"seats":{"a":3}})", R"({"ended":"secret"})", "{\"name\":\"secret\xFF\"}"}) {
        EXPECT_THAT([&] { Rewritten<Table>(text); },
                    testing::ThrowsMessage<JsonException>(testing::Not(testing::HasSubstr("secret"))))
            << text;
    }
}

TEST(Json, BoundsNesting) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(JsonTree::Parse(nested(JsonTree::maxDepth)));
    EXPECT_THROW(JsonTree::Parse(nested(JsonTree::maxDepth + 1)), JsonException);
    // Extreme depth must end in an exception as well, not in an exhausted stack.
    EXPECT_THROW(JsonTree::Parse(nested(1'000'000)), JsonException);
    EXPECT_NO_THROW(JsonTree::Parse(R"(["\")" + nested(100) + R"("])"));
}

TEST(Json, WritesInvalidUtf8AsTheReplacementCharacter) {
    EXPECT_EQ(ToJson(std::string("a\xFF")).ToString(), "\"a\uFFFD\"");
}

TEST(Json, ConvertersWriteCollectionsAsLists) {
    const auto settings = JsonSettings()
                              .Add(DictionaryAsListJsonConverter<PlayerId, AIDifficulty>())
                              .Add(StackAsListJsonConverter<int>());
    const std::string entry = R"({"Key":{"id":"p0"},"Value":"Easy"})";
    EXPECT_EQ(Rewritten<Seats>("[" + entry + "]", settings), "[" + entry + "]");
    EXPECT_EQ(Rewritten<Seats>("[]", settings), "[]");
    // A repeated key is refused instead of letting one entry replace the other.
    EXPECT_THROW(Rewritten<Seats>("[" + entry + "," + entry + "]", settings), JsonException);
    EXPECT_THROW(Rewritten<Seats>("null", settings), JsonException);

    // The list runs from bottom to top, so the last element, 3, becomes the top.
    const auto stack = FromJson<std::stack<int>>(JsonTree::Parse("[1,2,3]"), settings);
    EXPECT_EQ(stack.top(), 3);
    EXPECT_EQ(ToJson(stack, settings).ToString(), "[1,2,3]");
}

} // namespace
} // namespace KorvelUtilities::Json
