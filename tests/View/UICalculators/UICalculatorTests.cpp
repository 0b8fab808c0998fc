#include "Controllers/AppDependencies.h"
#include "GameModel/GameDependencies.h"
#include "Support/App/TestApp.h"
#include "View/UICalculators/PaintingDataCalculator.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

#include <gtest/gtest.h>

namespace {

class UICalculators : public testing::Test, public TestApp {
protected:
    const std::vector<PlayerId> ids{PlayerId("ann"), PlayerId("bob"), PlayerId("cy")};
    const std::shared_ptr<GameDependencies> game = GameDependencies::CreateAndSetUpNewGame(ids);
};

TEST_F(UICalculators, ListEverySeatInTableOrderFromTheCurrentState) {
    KorvelUtilities::BGEngine::LocalGameInfo info;
    for (const PlayerId& id : ids) {
        info.playerProfileById[id].name = "Painter " + id.value;
    }
    const auto calculator = PlayerUIInfoCalculator::CreateLocal(game, info);
    const PlayerId last = game->gameStateController.playersInTableOrder().back();
    game->gameStateController.UpdatePlayerAbandonedGame(last, true);

    const auto players = calculator.CreateAllPlayersUIInfo();
    ASSERT_EQ(players.size(), 3U);
    EXPECT_EQ(players[2].name, "Painter " + last.value);
    EXPECT_EQ(players[2].positionInTableOrder, 3);
    EXPECT_TRUE(players[2].didAbandonGame);
    EXPECT_FALSE(players[0].didAbandonGame);
    EXPECT_EQ(PaintingDataCalculator(game).CreateAllPaintingsData(last).size(), 3U);
}

TEST_F(UICalculators, AFinishedOnlineGameTakesItsNamesFromTheAccount) {
    Launch();
    const std::string name = PlayerUIInfoCalculator::CreateOnline(game).CalculatePlayerUIInfo(ids[1]).name;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name, AppDependencies::active().server.userStateController.DisplayNameForPlayer("bob"));
}

} // namespace
