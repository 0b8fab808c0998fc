/*
 * Checks on a simulated engine when the reachability and orientation events fire, and what the
 * device id provider answers when the platform has no usable id.
 */
#include "KorvelUtilities/Application/ApplicationEvents.h"
#include "KorvelUtilities/Application/DeviceIdProvider.h"
#include "KorvelUtilities/Application/Reachability.h"
#include "Support/Engine/TestEngine.h"

#include <gtest/gtest.h>

namespace KorvelUtilities::Application {
namespace {

TEST(ApplicationEvents, ReachabilityFiresAtItsFirstPollButOrientationOnlyOnAChange) {
    TestEngine test;
    int reachabilityCount = 0;
    int orientationCount = 0;
    Reachability::networkReachabilityChanged().Subscribe(test, [&] { ++reachabilityCount; });
    ApplicationEvents::screenOrientationChanged().Subscribe(test, [&] { ++orientationCount; });

    test.RunFor(2);
    // Reachability has no earlier value at its first poll, so that poll counts as a change; the
    // starting orientation does not.
    EXPECT_EQ(reachabilityCount, 1);
    EXPECT_EQ(orientationCount, 0);

    test.system.reachable = false;
    test.display.currentOrientation = Platform::ScreenOrientation::LandscapeRight;
    test.RunFor(2);
    EXPECT_EQ(reachabilityCount, 2);
    EXPECT_EQ(orientationCount, 1);
}

TEST(DeviceIdProvider, AnswersNothingForADeviceWithoutAnId) {
    TestEngine test;
    EXPECT_EQ(DeviceIdProvider::uuid(), test.system.id);
    // This text comes from the platform in place of an id and must not be passed on as one.
    test.system.id = "n/a";
    EXPECT_EQ(DeviceIdProvider::uuid(), std::nullopt);
}

} // namespace
} // namespace KorvelUtilities::Application
