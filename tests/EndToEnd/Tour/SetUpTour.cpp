/*
 * Photographs the three set-ups of the Play tab, tutorial, local and solo, and then the sandbox in
 * which paintings are tried out. The local set-up is first filled to its last seat and given
 * different kinds of players, a scoring card and a long name, so that its picture shows a full
 * table.
 */
#include "GameModel/Domain/Library/Library.h"
#include "Support/App/SandboxPlayer.h"
#include "Support/App/Tour.h"
#include "View/Scenes/MainMenuScene/Play/GameSetUpView.h"

namespace Cards = Library::ScoringCard;

TEST_P(Tour, PlayTab) {
    MenuPlayer menu(app);
    SetUpPlayer player(app);
    menu.Launch();
    menu.OpenTab(MainMenuRootOption::Play);
    Shoot("play-tutorial");

    menu.Tap(Texts::UI::MainMenu::local);
    // Each picture lays the menu out anew at other sizes, which builds the set-up again: it is looked up after each.
    for (int seat = 2; seat < GameConstants::maxNumberOfPlayers; ++seat) {
        player.Tap(player.shownSetUp().addRemovePlayerView->addPlayerButton);
    }
    player.Tap(player.shownSetUp().humanAIPickerViews[1]->rightArrowButton);
    player.Tap(player.shownSetUp().humanAIPickerViews[1]->rightArrowButton);
    // Row 4 exists only because the loop above has filled the table.
    player.Tap(player.shownSetUp().humanAIPickerViews[4]->rightArrowButton);
    player.Tap(player.shownSetUp().scoringCardsPickerView->scoringCardPreviews[1]);
    Shoot("play-card-picker");
    app.TurnWheelAt(TestApp::CenterOf(app.Get("SelectScoringCardView")), -20);
    app.Settle();
    Shoot("play-card-picker-end");
    // Picking a card ends the choice, and the rows of the set-up can be typed in again.
    player.PickScoringCard(Cards::symmetry().id);
    player.TypeName(*player.shownSetUp().playerRowViews[1], "Wilhelmina Worthmore");
    Shoot("play-local");

    menu.CloseTab();
    player.OpenSoloSetUp();
    Shoot("play-solo");
}

TEST_P(Tour, Sandbox) {
    SandboxPlayer player(app);
    MenuPlayer(app).Launch();
    app.Tap("Painting Creator Stand");
    for (int picture = 1; picture <= 4; ++picture) {
        // The app has run 0.45, 0.6, 0.75 and 0.9 seconds at the four pictures, with no settling
        // in between.
        app.RunFor(picture == 1 ? 0.45 : 0.15);
        Shoot(fmt::format("sandbox-opening-{}", picture));
    }
    app.Settle();
    Shoot("sandbox-empty");

    player.ChooseScoringCard(PointsBadgeType::Red, Cards::variety().id);
    player.ChooseScoringCard(PointsBadgeType::Green, Cards::composition().id);
    player.ChooseScoringCard(PointsBadgeType::Purple, Cards::repetition().id);
    for (const int card : {0, 2, 6}) {
        player.TapCardIn(SandboxPlayer::home(card));
    }
    Shoot("sandbox");

    player.Close();
    Shoot("sandbox-easel");
}
