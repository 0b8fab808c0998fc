/*
 * Checks that sharing a screenshot is deferred: the share sheet is still empty right after the
 * call and receives the path and text once frames have run.
 */
#include "KorvelUtilities/BGEngine/Controllers/Social/SocialController.h"
#include "Support/Engine/TestEngine.h"

#include <gmock/gmock.h>

TEST(SocialController, SharesOnceTheFrameHasBeenDrawn) {
    TestEngine engine;
    KorvelUtilities::BGEngine::SocialController::ShareScreenshot("painting.png", "My painting");
    EXPECT_TRUE(engine.shareSheet.shared.empty());

    engine.RunFor(1);
    EXPECT_THAT(engine.shareSheet.shared, testing::ElementsAre(testing::Pair("painting.png", "My painting")));
}
