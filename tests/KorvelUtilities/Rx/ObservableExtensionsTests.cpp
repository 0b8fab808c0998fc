/*
 * Checks that CatchReturn turns the failure of a stream into one last value followed by an
 * ordinary completion.
 */
#include "KorvelUtilities/Rx/ObservableExtensions.h"
#include "Platform/Streams/Subject.h"

#include <gmock/gmock.h>

namespace KorvelUtilities::Rx {
namespace {

TEST(ObservableExtensions, CatchReturnEndsAFailedStreamWithItsValue) {
    Platform::Subject<int> source;
    std::vector<int> values;
    bool hasCompleted = false;
    Platform::DisposeBag bag;
    // No error handler is passed: the failure has to arrive as the value -1, after the 1 already
    // sent.
    CatchReturn(source, -1)
        .Subscribe(
            bag, [&](int value) { values.push_back(value); }, nullptr, [&] { hasCompleted = true; });

    source.OnNext(1);
    source.OnError(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_THAT(values, testing::ElementsAre(1, -1));
    EXPECT_TRUE(hasCompleted);
}

} // namespace
} // namespace KorvelUtilities::Rx
