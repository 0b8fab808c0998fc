/*
 * Checks the list, sequence, ordered map and diff helpers with small literal collections. The diff
 * tests tie two calls together: DiffElements takes the new collection first and the old one
 * second, and ApplyDiff then changes the old one in place. A diff belongs to the collection it was
 * made from, and applying it to one it doesn't fit throws.
 */
#include "KorvelUtilities/Base/Collections/CollectionDiff.h"
#include "KorvelUtilities/Base/Collections/DictionaryExtensions.h"
#include "KorvelUtilities/Base/Collections/ListExtensions.h"
#include "KorvelUtilities/Base/Collections/OrderedMap.h"
#include "KorvelUtilities/Base/Collections/SequenceExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace KorvelUtilities::Base {
namespace {

using Numbers = std::vector<int>;
using Scores = OrderedMap<std::string, int>;

bool IsEven(int number) {
    return number % 2 == 0;
}

TEST(Lists, ShuffleDrawsForwardInAFixedOrder) {
    struct AlwaysLast {
        std::vector<std::pair<int, int>> draws;

        int Next(int from, int to) {
            draws.emplace_back(from, to);
            return to - 1;
        }
    } random;
    Numbers list{1, 2, 3, 4};
    // Taking the last allowed position each time turns 1234 into 4231, 4132 and then 4123. The
    // last element needs no draw, hence three draws for four elements.
    Shuffle(list, random);
    EXPECT_EQ(list, (Numbers{4, 1, 2, 3}));
    EXPECT_EQ(random.draws, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
}

TEST(Lists, RotatingByAnOffsetOutsideTheListKeepsItsOrder) {
    const Numbers list{1, 2, 3, 4};
    EXPECT_EQ(RotateLeft(list, 1), (Numbers{2, 3, 4, 1}));
    EXPECT_EQ(RotateRight(list, 1), (Numbers{4, 1, 2, 3}));
    // An offset isn't reduced modulo the size: 5 leaves the list alone instead of rotating it by
    // 1.
    for (const int offset : {-1, 0, 4, 5}) {
        EXPECT_EQ(RotateLeft(list, offset), list) << offset;
    }
}

TEST(Lists, FindsElementsAndTheirNeighbours) {
    const Numbers list{1, 2, 4};
    EXPECT_EQ(IndexOfOrNull(list, 4), 2);
    EXPECT_EQ(IndexOfOrNull(list, 9), std::nullopt);
    EXPECT_EQ(IndexOfOrNull(list, IsEven), 1);
    EXPECT_EQ(LastIndexOfOrNull(list, IsEven), 2);
    EXPECT_EQ(ElementAfter(list, 4, /*cycle=*/true), 1);
    EXPECT_EQ(ElementBefore(list, 1, /*cycle=*/true), 4);
    EXPECT_THROW(ElementAfter(list, 4, /*cycle=*/false), std::out_of_range);
    EXPECT_THROW(ElementBefore(list, 1, /*cycle=*/false), std::out_of_range);
    EXPECT_TRUE(IsSortedAscending(list));
    EXPECT_FALSE(IsSortedAscending(list, std::negate<>()));
}

TEST(Sequences, CountsAndEnumerates) {
    EXPECT_EQ(To(2, 5), (Numbers{2, 3, 4}));
    EXPECT_EQ(ClosedRange(2, 3), (Numbers{2, 3}));
    EXPECT_TRUE(IsEmpty(ClosedRange(2, 1)));
    // A reversed half-open range throws, whereas the closed one above is empty.
    EXPECT_THROW(To(2, 1), std::out_of_range);

    // The empty middle list yields no element but still counts, so 9 has the path 2, 0.
    const auto [path, element] = Enumerated(std::vector<Numbers>{{7, 8}, {}, {9}}).back();
    EXPECT_EQ((Numbers{path.i, path.j, element}), (Numbers{2, 0, 9}));
}

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    Scores scores{{"z", 1}, {"a", 2}, {"m", 3}};
    scores["b"] = 4;
    scores.insert_or_assign("z", 5);
    EXPECT_FALSE(scores.emplace("m", 0).second);
    EXPECT_EQ(scores, (Scores{{"z", 5}, {"a", 2}, {"m", 3}, {"b", 4}}));

    // The predicate sees the values, so a with 2 and b with 4 go.
    RemoveAll(scores, IsEven);
    EXPECT_EQ(scores.keys(), (std::vector<std::string>{"z", "m"}));
    EXPECT_EQ(TryGetValueOrDefault(scores, "a", -1), -1);
    EXPECT_THROW(scores.at("a"), std::out_of_range);
}

TEST(CollectionDiff, TurnsTheOldListIntoTheNewOne) {
    const auto diff = DiffElements(Numbers{1, 9}, Numbers{1, 2, 3});
    EXPECT_EQ(diff, (CollectionDiff<int, int>{{{2, 3}}, {}, {{1, 2, 9}}}));
    Numbers tooShort;
    EXPECT_THROW(ApplyDiff(tooShort, diff), std::invalid_argument);

    const std::vector<Numbers> lists{{}, {1}, {1, 9}, {4, 2, 3}};
    // Each list is turned into each of the four, itself included, so growing from empty and
    // shrinking to empty are covered.
    for (const auto& newList : lists) {
        for (auto list : lists) {
            ApplyDiff(list, DiffElements(newList, list));
            EXPECT_EQ(list, newList);
        }
    }
}

TEST(CollectionDiff, TurnsTheOldDictionaryIntoTheNewOne) {
    Scores scores{{"a", 1}, {"b", 2}};
    const Scores newScores{{"b", 4}, {"c", 5}};
    // 2 and 4 are both even, so comparing by that key finds b unchanged.
    EXPECT_TRUE(DiffElementsBy(newScores, scores, IsEven).elementsReplaced.empty());

    const auto diff = DiffElements(newScores, scores);
    EXPECT_EQ(diff, (DictionaryDiff<Scores>{{{"a", 1}}, {{"c", 5}}, {{"b", 2, 4}}}));
    ApplyDiff(scores, diff);
    EXPECT_EQ(scores, newScores);
    // A second application fails: a is already gone and c is already there.
    EXPECT_THROW(ApplyDiff(scores, diff), std::invalid_argument);
}

} // namespace
} // namespace KorvelUtilities::Base
