/*
 * Checks that the names a set-up shows are the names the board then plays, for a solo game, a
 * local one and the tutorial in turn. The names are read from the set-up's inputs before the start
 * and compared afterwards with the calculated player info and with the chips on the board. All
 * three rounds share one launch, so a round leaves its game for the menu before the next; the
 * tutorial is last and stays where it is.
 */
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "Support/App/MenuPlayer.h"
#include "Support/App/SetUpPlayer.h"
#include "Support/App/Tour.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/GameSetUpView.h"
#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabView.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

#include <gmock/gmock.h>

// Each set-up after a change of language: it shows its names in that language, and the board plays them seat by seat.
TEST_P(Tour, SetUpsAfterALanguageChange) {
    MenuPlayer menu(app);
    SetUpPlayer setUp(app);

    menu.Launch();

    const struct {
        std::string language;
        GameType kind;
        std::string picture;
    } steps[] = {{"Japanese", GameType::Solo, "play-solo-ja"},
                 {"Deutsch", GameType::Local, "play-local-de"},
                 {"Korean", GameType::Tutorial, "play-tutorial-ko"}};
    for (const auto& [language, kind, picture] : steps) {
        SCOPED_TRACE(language);
        if (kind == GameType::Local) {
            // A name typed in one language stays as typed in the others.
            setUp.OpenLocalSetUp();
            setUp.Tap(setUp.shownSetUp().addRemovePlayerView->addPlayerButton);
            // Index 2 is the seat just added to the two that were there, which makes the three
            // expected below.
            setUp.TypeName(*setUp.shownSetUp().playerRowViews[2], playerName());
            app.PressKey(Key::Enter);
            menu.CloseTab();
        }
        menu.ChooseLanguage(language);
        // On a desktop the local round also switches full screen and picks another resolution, so
        // the typed name has to outlast a new window size as well as a new language.
        if (GetParam().isDesktop && kind == GameType::Local) {
            menu.OpenTab(MainMenuRootOption::Options);
            for (const std::string control : {"Full screen/Button", "Resolution/Selected value/Button"}) {
                app.Tap(control);
                app.Settle();
            }
            app.TapText("1600x900");
            app.Settle();
            menu.CloseTab();
        }
        std::vector<std::string> shown;
        for (const PlayerNameView* seat : setUp.OpenSeats(kind)) {
            shown.push_back(app.TextOf(seat->playerNameInput));
        }
        if (kind == GameType::Local) {
            // Stops the test if the seat is lost, since shown[2] would then read past the end.
            ASSERT_EQ(shown.size(), 3u) << "The seat added before the change is gone";
            EXPECT_EQ(shown[2], playerName());
        }
        Shoot(picture);

        setUp.Start();
        // Casting to a reference throws std::bad_cast if the start led to another kind of game.
        const auto& game = dynamic_cast<const LocalGame&>(GameSceneDirector::active->game());
        const auto seats = game.info().playerProfileById.keys();
        // A game may have more seats than the set-up showed, but not fewer, or seats[seat] below
        // would run out of range.
        ASSERT_GE(seats.size(), shown.size());
        const std::vector<std::string> chips = setUp.NamesOnTheBoard();
        for (std::size_t seat = 0; seat < shown.size(); ++seat) {
            const std::string played = PlayerUIInfoCalculator::Create(game).CalculatePlayerUIInfo(seats[seat]).name;
            EXPECT_EQ(played, shown[seat]) << "seat " << seat;
            EXPECT_THAT(chips, testing::Contains(shown[seat])) << "seat " << seat;
        }
        if (kind != GameType::Tutorial) {
            menu.LeaveGame();
        }
    }
}
