/*
 * Checks the timing, order and lifetime of streams by writing what subscribers receive into one
 * shared list. Record subscribes for the fixture and stores values, errors and completions alike,
 * so a single comparison shows how they interleave. Time advances through RunFor, which makes
 * delays and throttles exact. Subscription order matters in several tests, since earlier
 * subscribers are served first.
 */
#include "Platform/Streams/Subject.h"
#include "Platform/Streams/Timers.h"
#include "Support/Engine/TestEngine.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Streams : testing::Test, TestEngine {
    // Negative markers stand apart from the positive values that the tests emit.
    static constexpr int completed = -1;
    static constexpr int failed = -2;

    Subscription Record(const Observable<int>& stream) {
        return stream.Subscribe(
            this, [this](int value) { seen.push_back(value); }, [this](auto) { seen.push_back(failed); },
            [this] { seen.push_back(completed); });
    }

    Subject<int> numbers;
    std::vector<int> seen;
};

TEST_F(Streams, SubscribersEndedOrAddedDuringAnEmissionMissIt) {
    Subscription second;
    // Subscribed before second, so it runs first and ends second before 1 reaches it. The stream
    // recorded here misses 1 as well and yields 20 from the 2.
    numbers.First().Subscribe(this, [&] {
        second.Dispose();
        Record(numbers.Select([](int value) { return value * 10; }));
    });
    second = Record(numbers);

    numbers.OnNext(1);
    numbers.OnNext(2);
    EXPECT_THAT(seen, ElementsAre(20));
}

TEST_F(Streams, AHandlerMayDestroyTheSubjectAndItsOwnOwner) {
    struct Holder {
        ReplaySubject<int> subject;
        DisposeBag bag;
    };
    auto holder = std::make_unique<Holder>();
    // The handler reads its own captured text after destroying the subject and the bag that own
    // it, so it must be kept alive until it returns. The string of 100 is long enough to live on
    // the heap.
    holder->subject.Subscribe(holder->bag, [&, text = std::string(100, 'x')] {
        holder.reset();
        seen.push_back(static_cast<int>(text.size()));
    });
    Record(holder->subject);

    holder->subject.OnNext(7);
    // The second subscriber still gets the 7 that was on its way when the subject went.
    EXPECT_THAT(seen, ElementsAre(100, 7));
}

TEST_F(Streams, TakeFirstCopesWithASourceThatEmitsWhileBeingSubscribed) {
    ReplaySubject<int> replaying(5);
    // The replayed 5 arrives during Subscribe, and the 6 is emitted from within it. First must
    // already be closed by then, although the caller has no subscription in hand yet.
    EXPECT_FALSE(Record(replaying.First().Do([&] { replaying.OnNext(6); })).isActive());
    EXPECT_THAT(seen, ElementsAre(5, completed));
    EXPECT_FALSE(replaying.hasSubscribers());
}

TEST_F(Streams, OneThrottleKeepsTheLastValueAndTheOtherTheFirst) {
    Record(numbers.Throttle(0.25));
    Record(numbers.ThrottleFirst(0.25).Select([](int value) { return value * 10; }));
    // The values come at 0, 0.1, 0.2 and 0.3. ThrottleFirst passes 1, is shut until 0.25 and then
    // passes 4. Throttle waits for 0.25 of quiet after the 4, until 0.55; the loop ends at 0.4,
    // hence the 0.15 below.
    for (const int value : {1, 2, 3, 4}) {
        numbers.OnNext(value);
        RunFor(0.1);
    }
    EXPECT_THAT(seen, ElementsAre(10, 40));
    RunFor(0.15);
    EXPECT_THAT(seen, ElementsAre(10, 40, 4));
}

TEST_F(Streams, AnIntervalFirstTicksAfterOnePeriodAndATimeoutCanBeToldApart) {
    Record(Interval(1).Select([] { return 1; }).Take(2));
    Record(numbers.Timeout(1.5).Catch([](const std::exception_ptr& error) {
        EXPECT_THROW(std::rethrow_exception(error), TimeoutException);
        return Observable<int>::Return(9);
    }));
    RunFor(0.99);
    EXPECT_THAT(seen, IsEmpty());
    RunFor(2);
    // The ticks come at 1 and 2, and the timeout at 1.5 puts its 9 and its completion between
    // them.
    EXPECT_THAT(seen, ElementsAre(1, 9, completed, 1, completed));
}

TEST_F(Streams, AnUnhandledErrorIsLoggedAndEndsOnlyItsSubscription) {
    ExpectError("no good");
    const auto failing = numbers.Select([]() -> int { throw std::runtime_error("no good"); }).Subscribe(this);
    Record(numbers);
    numbers.OnNext(1);
    EXPECT_FALSE(failing.isActive());
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(Streams, ASharedStreamRunsOnceAndOnlyWhileSomebodyListens) {
    int effectCount = 0;
    const auto shared = numbers.Do([&] { ++effectCount; }).Share();
    const auto first = Record(shared);
    const auto second = Record(shared);
    numbers.OnNext(1);
    first.Dispose();
    second.Dispose();
    numbers.OnNext(2);
    Record(shared);
    numbers.OnNext(3);

    // One run for the 1 although two listened, none for the 2 while nobody did, and one for the 3.
    EXPECT_EQ(effectCount, 2);
    EXPECT_THAT(seen, ElementsAre(1, 1, 3));
}

TEST_F(Streams, SelectLatestDropsEarlierStreamsWhereSelectManyKeepsThem) {
    const auto delayed = [](int value) { return Observable<int>::Return(value).Delay(1); };
    Record(numbers.SelectLatest(delayed));
    numbers.OnNext(1);
    Record(numbers.SelectMany(delayed));
    numbers.OnNext(2);
    numbers.OnNext(3);
    numbers.OnCompleted();
    RunFor(1);
    // SelectMany was subscribed after the 1 and keeps 2 and 3; SelectLatest has just the 3 left.
    // Both complete after their last delayed value, although the source completed before it.
    EXPECT_THAT(seen, ElementsAre(2, 3, completed, 3, completed));
}

} // namespace
