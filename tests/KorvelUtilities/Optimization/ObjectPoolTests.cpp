/*
 * Checks that a pool gives back its released items last in, first out, and turns to the factory's
 * 99 when none remain.
 */
#include "KorvelUtilities/Optimization/ObjectPool.h"

#include <gtest/gtest.h>

namespace KorvelUtilities::Optimization {
namespace {

TEST(ObjectPool, ReusesTheLatestItemBeforeCreatingOne) {
    ObjectPool<int> pool;
    pool.ReleaseItem(1);
    pool.ReleaseItem(2);
    for (const int expected : {2, 1, 99}) {
        EXPECT_EQ(pool.TakeItemOrCreateNew([] { return 99; }), expected);
    }
}

} // namespace
} // namespace KorvelUtilities::Optimization
