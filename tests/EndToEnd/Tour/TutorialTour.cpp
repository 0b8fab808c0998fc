/*
 * Follows the tutorial and photographs each popup it reports, numbered from tutorial-01.
 */
#include "Support/App/Tour.h"
#include "Support/App/TutorialPlayer.h"

#include <fmt/core.h>

TEST_P(Tour, Tutorial) {
    TutorialPlayer player(app);
    player.OpenTutorial();

    int step = 0;
    player.FollowTutorial([&](const TutorialPopupScreen&) { Shoot(fmt::format("tutorial-{:02}", ++step)); });
}
