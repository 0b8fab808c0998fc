/*
 * Fills in the tutorial, local and solo set-ups of the play tab and compares the game that opens
 * with the choices made there. Input goes through setUp, player and app; the outcome is read from
 * the open game, the stored games, the settings and the views. A change of the window's shape or
 * language rebuilds the menu, so tests copy what they need beforehand and fetch the views again.
 * Several tests launch again to see which choices come back.
 */
#include "GameModel/Domain/Library/Library.h"
#include "Platform/Scene/ScrollArea.h"
#include "Platform/Text/TextInput.h"
#include "Support/App/GamePlayer.h"
#include "Support/App/MenuTest.h"
#include "Support/App/SetUpPlayer.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/MainMenuScene/Play/GameSetUpView.h"
#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabView.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/ScoringCardsCollectionViewCell.h"

#include <gmock/gmock.h>

#include <set>

namespace {

namespace Cards = Library::ScoringCard;
namespace Buttons = Texts::UI::Button;

using enum AIDifficulty;
using enum PlayerType;
using testing::Contains;
using testing::ElementsAre;

class PlayTab : public MenuTest {
protected:
    // Needs an active game scene, so Start or WaitForGame comes first. The cast throws if the open
    // game is not a local one, and the reference is good only while that game is open.
    static const LocalGame& openGame() { return dynamic_cast<const LocalGame&>(GameSceneDirector::active->game()); }
    // Follows the order of playerProfileById, which need not be the order of the rows, so tests of
    // local games with several seats compare without order.
    static std::vector<PlayerProfile> seatsOfOpenGame() { return openGame().info().playerProfileById.values(); }
    static std::vector<std::string> storedGameIds() { return services().gameRepository.localGames().keys(); }

    static std::vector<ScoringCardId> cardsOfOpenGame() {
        // Collects ids rather than card pointers, so the result can be compared slot by slot
        // without relying on the game staying open.
        std::vector<ScoringCardId> ids;
        for (const auto* card : openGame().dependencies().gameStateController.activeScoringCards().values()) {
            ids.push_back(card->model.id);
        }
        return ids;
    }

    // Slots count from 0. The set-up is looked up at each call, so this also works after the menu
    // has been laid out anew.
    void ChooseCard(int slot, const std::optional<ScoringCardId>& cardId) {
        setUp.Tap(setUp.shownSetUp().scoringCardsPickerView->scoringCardPreviews.at(slot));
        setUp.PickScoringCard(cardId);
    }

    void Start() {
        app.Tap("Start");
        player.WaitForGame();
    }

    SetUpPlayer setUp{app};
};

TEST_F(PlayTab, ANewcomerIsOfferedTheTutorialWhichLeavesAStoredGameAlone) {
    player.Launch();
    // Stored before the tab opens: a game that could be resumed must not keep the tutorial from
    // being offered.
    player.StoreLocalGame({"Ada", "Bea"});
    const auto stored = storedGameIds();
    player.OpenTab(MainMenuRootOption::Play);
    ASSERT_TRUE(app.Find("TutorialGameTabView"));
    EXPECT_FALSE(app.Find("LocalGameTabView"));

    EXPECT_FALSE(app.Find("Add player"));
    EXPECT_FALSE(app.Find("Right Arrow"));
    // Taps the bare position because nothing may come of it: the tutorial's cards are fixed, and
    // no picker opens.
    app.TapAt(TestApp::CenterOf(setUp.shownSetUp().scoringCardsPickerView->scoringCardPreviews[0]));
    app.Settle();
    EXPECT_FALSE(app.Find("SelectScoringCardView"));

    // TypeName leaves the field in editing, so the tap on Start has to accept the name without
    // Enter.
    setUp.TypeName(*setUp.shownSetUp().playerRowViews[1], "Teacher");
    Start();
    EXPECT_TRUE(openGame().info().isTutorialGame);
    EXPECT_THAT(seatsOfOpenGame(), ElementsAre(PlayerProfile(Human, "Player"), PlayerProfile(AI, "Teacher", Easy)));
    EXPECT_THAT(cardsOfOpenGame(), ElementsAre(Cards::variety().id, Cards::repetition().id, Cards::emphasis().id,
                                               Cards::composition().id));
    EXPECT_EQ(storedGameIds(), stored);
}

TEST_F(PlayTab, AFiveSeatSetUpGivesThatGameAndComesBackNextTime) {
    player.Launch();
    const GameSetUpView& view = setUp.OpenLocalSetUp();
    // The set-up starts with two seats and holds five at most, so the fourth tap must change
    // nothing.
    for (int tap = 0; tap < 4; ++tap) {
        setUp.Tap(view.addRemovePlayerView->addPlayerButton);
    }
    const std::array names{"Ada", "<u>Bea</u>", "Cléo", "Dmitri", "Eve"};
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        setUp.TypeName(*view.playerRowViews[seat], names[seat]);
    }
    // An untouched computer seat is Medium, as seat 3 shows below. One step right makes it Hard,
    // as at seat 4, and a second makes it Human, as here; one step left makes it Easy, as at seat
    // 2.
    setUp.Tap(view.humanAIPickerViews[1]->rightArrowButton);
    setUp.Tap(view.humanAIPickerViews[1]->rightArrowButton);
    setUp.Tap(view.humanAIPickerViews[2]->leftArrowButton);
    setUp.Tap(view.humanAIPickerViews[4]->rightArrowButton);
    ChooseCard(0, Cards::variety().id);
    ChooseCard(1, Cards::composition().id);
    // Variety already lies in slot 0. Choosing it again moves it here and leaves slot 0 empty, so
    // the game may deal any card there and the stored set-up shows std::nullopt.
    ChooseCard(2, Cards::variety().id);
    ChooseCard(3, Cards::space().id);
    Start();

    std::vector<PlayerProfile> seats{
        {Human, names[0]}, {Human, names[1]}, {AI, names[2], Easy}, {AI, names[3], Medium}, {AI, names[4], Hard}};
    EXPECT_THAT(seatsOfOpenGame(), testing::UnorderedElementsAreArray(seats));
    EXPECT_THAT(cardsOfOpenGame(),
                ElementsAre(testing::_, Cards::composition().id, Cards::variety().id, Cards::space().id));

    player.Relaunch();
    player.OpenTab(MainMenuRootOption::Play);
    ASSERT_TRUE(app.Find("LocalGameTabView"));
    // Names, seat types and cards come back, but the computer seats return as Medium, whatever
    // level they last played at.
    seats[2].aiDifficulty = seats[4].aiDifficulty = Medium;
    EXPECT_EQ(setUp.shownSetUp().activePlayerProfiles(), seats);
    EXPECT_THAT(setUp.shownSetUp().scoringCardsPickerView->scoringCardIds(),
                ElementsAre(std::nullopt, Cards::composition().id, Cards::variety().id, Cards::space().id));

    // The tutorial takes the first two names of the last game but its own types: seat 1 was Human
    // and is an Easy computer here.
    player.Tap(Texts::UI::MainMenu::tutorial);
    EXPECT_THAT(setUp.shownSetUp().activePlayerProfiles(),
                ElementsAre(PlayerProfile(Human, names[0]), PlayerProfile(AI, names[1], Easy)));
}

TEST_F(PlayTab, ASetUpUnderWayKeepsItsChoicesWhenTheWindowChangesShape) {
    player.Launch();
    setUp.OpenLocalSetUp();
    for (int added = 0; added < 2; ++added) {
        setUp.Tap(setUp.shownSetUp().addRemovePlayerView->addPlayerButton);
    }
    // Leaves three seats shown and a fourth hidden that had been shown before. Its type has to
    // survive the new layout too.
    setUp.Tap(setUp.shownSetUp().addRemovePlayerView->removePlayerButton);
    setUp.Tap(setUp.shownSetUp().humanAIPickerViews[2]->rightArrowButton);
    ChooseCard(1, Cards::composition().id);
    setUp.TypeName(*setUp.shownSetUp().playerRowViews[1], "Wilhelmina");

    const GameSetUpView& old = setUp.shownSetUp();
    // The Ref turns empty once its node is destroyed, which proves below that the view was
    // replaced. The plain reference old must not be used after that, so everything needed from it
    // is copied here.
    const Platform::Ref<Platform::Node> oldView = &old.node();
    const Vec2 oldStart = old.startGameButton->node().worldBounds().origin;
    std::vector<PlayerProfile> seats = old.activePlayerProfiles();
    const PlayerTypeData hiddenType = old.humanAIPickerViews[3]->playerTypeData();
    const auto cards = old.scoringCardsPickerView->scoringCardIds();
    // A copy of the generator at this point. If the new layout drew a number, the next draw of the
    // two would differ; the range up to 1 << 30 makes a match by chance very unlikely.
    auto chances = services().random.Copy();

    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    ASSERT_FALSE(oldView) << "The set-up was not laid out anew";
    const GameSetUpView& view = setUp.shownSetUp();
    EXPECT_NE(view.startGameButton->node().worldBounds().origin, oldStart);
    EXPECT_EQ(view.activePlayerProfiles(), seats);
    EXPECT_EQ(view.scoringCardsPickerView->scoringCardIds(), cards);
    const Platform::TextInput& typed = *view.playerRowViews[1]->playerNameInput->inputField;
    // The new field has to take over the editing as well as the text, since the keys pressed below
    // go on with the same name.
    EXPECT_TRUE(typed.isEditing());
    EXPECT_EQ(typed.text(), "Wilhelmina");
    // The layout drew nothing by chance that a later step would have drawn.
    EXPECT_EQ(services().random.Next(0, 1 << 30), chances.Next(0, 1 << 30));

    // The player goes on where they were: the typing, the hidden seat with its type, the start.
    app.Type(" W");
    app.PressKey(Key::Enter);
    setUp.Tap(view.addRemovePlayerView->addPlayerButton);
    seats[1].name = "Wilhelmina W";
    // The type is known from the hidden seat, but the name is read from the new row because the
    // test has no fixed name to expect.
    seats.emplace_back(hiddenType.playerType, view.playerRowViews[3]->playerName(), hiddenType.aiDifficulty);
    Start();
    EXPECT_THAT(seatsOfOpenGame(), testing::UnorderedElementsAreArray(seats));
    EXPECT_EQ(cardsOfOpenGame().at(1), Cards::composition().id);
}

TEST_F(PlayTab, TheScoringCardPickerComesBackAtItsScrollAndItsPickGoesToTheNewSetUp) {
    player.Launch();
    setUp.OpenLocalSetUp();
    setUp.Tap(setUp.shownSetUp().scoringCardsPickerView->scoringCardPreviews[2]);
    app.TurnWheelAt(TestApp::CenterOf(app.Get("SelectScoringCardView")), -6);
    app.Settle();
    const Platform::Ref<Platform::Node> oldPicker = &app.Get("SelectScoringCardView");
    // Relative to the scrollable length, so the value can be compared between two window shapes.
    const Vec2 scroll = app.All<Platform::ScrollArea>(oldPicker.get()).at(0)->normalizedPosition();

    app.display.ReportWindowSize({720, 1280});
    app.Settle();
    ASSERT_FALSE(oldPicker);
    EXPECT_EQ(app.All<Platform::ScrollArea>(&app.Get("SelectScoringCardView")).at(0)->normalizedPosition(), scroll);
    // The picker was opened from slot 2 of a set-up that no longer exists; its pick has to reach
    // the same slot of the new one.
    setUp.PickScoringCard(Cards::symmetry().id);
    EXPECT_FALSE(app.Find("SelectScoringCardView"));
    EXPECT_EQ(setUp.shownSetUp().scoringCardsPickerView->scoringCardIds()[2], Cards::symmetry().id);
}

TEST_F(PlayTab, TheSoloSetUpKeepsItsNameWhenTheWindowChangesShape) {
    player.Launch();
    setUp.TypeName(*setUp.OpenSoloSetUp().playerNameView, "Hermit");
    app.PressKey(Key::Enter);

    app.display.ReportWindowSize({1024, 768});
    app.Settle();
    const auto shown = app.All<SoloGameTabView>();
    // One solo tab and no GameSetUpView: the old tab is gone, and the menu has not fallen back to
    // another kind of set-up.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(app.All<GameSetUpView>().empty());
    setUp.Tap(shown[0]->startGameButton);
    player.WaitForGame();
    EXPECT_THAT(seatsOfOpenGame(), ElementsAre(PlayerProfile(Human, "Hermit")));
}

TEST_F(PlayTab, ASeatThatIsAddedAgainKeepsItsTypeButGetsANameThatNobodyHas) {
    player.Launch();
    const GameSetUpView& view = setUp.OpenLocalSetUp();
    setUp.Tap(view.addRemovePlayerView->addPlayerButton);
    setUp.Tap(view.humanAIPickerViews[2]->leftArrowButton);
    setUp.TypeName(*view.playerRowViews[2], "Cleo");

    setUp.Tap(view.addRemovePlayerView->removePlayerButton);
    // The first tap hides the third seat. The second meets the minimum of two seats and must do
    // nothing.
    setUp.Tap(view.addRemovePlayerView->removePlayerButton);
    EXPECT_EQ(app.TextOf("Player count"), "2");
    EXPECT_EQ(app.FindAll("PlayerRowView").size(), 2u);

    for (int seat = 2; seat < 5; ++seat) {
        setUp.Tap(view.addRemovePlayerView->addPlayerButton);
    }
    const auto seats = view.activePlayerProfiles();
    // Easy was set before the seat was hidden, while the name Cleo is replaced by one of the
    // default painters.
    EXPECT_EQ(seats.at(2).aiDifficulty, Easy);
    EXPECT_THAT(Texts::UI::MainMenu::painters(), Contains(seats.at(2).name));

    // A set drops duplicates, so five entries for five seats mean that no two share a name.
    std::set<std::string> names;
    std::ranges::transform(seats, std::inserter(names, names.end()), &PlayerProfile::name);
    EXPECT_EQ(names.size(), 5u);
}

TEST_F(PlayTab, AnEmptyOrCancelledNameIsUndoneAndALongOneIsCut) {
    player.Launch();
    const PlayerRowView& row = *setUp.OpenLocalSetUp().playerRowViews[0];
    // Empty text and Escape both bring back the earlier name. The third name has 21 characters and
    // loses its last one, as 20 is the limit.
    const struct {
        std::string typed;
        Key key;
        std::string expected;
    } edits[] = {{"", Key::Enter, "Player"},
                 {"Ada", Key::Escape, "Player"},
                 {"Artemisia Gentileschi", Key::Enter, "Artemisia Gentilesch"}};

    for (const auto& [typed, key, expected] : edits) {
        setUp.TypeName(row, typed);
        EXPECT_FALSE(row.editIcon->isActive());
        app.PressKey(key);
        EXPECT_EQ(row.playerName(), expected);
        EXPECT_EQ(app.TextOf(row.playerNameInput), expected);
    }
}

TEST_F(PlayTab, NamesThatNobodyTypedFollowTheLanguageInTheSetUpAndTheStoredGame) {
    // The language is saved before the relaunch, so the menu is built in it from the start.
    const auto relaunchIn = [this](const std::string& language) {
        services().settingsStore.SaveLanguage(language);
        player.Relaunch();
    };
    // The key of the default name that a seat shows, so that it can be looked up in another language.
    const auto defaultNameOf = [](const std::string& name) {
        // Expects a text of the current language, since the result of the search is used directly.
        return *std::ranges::find_if(Texts::AllKeys(), [&](const auto& key) { return Texts::Value(key) == name; });
    };

    player.Launch();
    relaunchIn("ja");
    GameSetUpView* view = &setUp.OpenLocalSetUp();
    setUp.Tap(view->addRemovePlayerView->addPlayerButton);
    setUp.TypeName(*view->playerRowViews[1], "Ann");
    // The key is looked up while Japanese is active and turned into a text again after the
    // relaunch in German, so the name drawn by chance can be followed across languages.
    const auto painter = defaultNameOf(view->playerRowViews[2]->playerName());
    EXPECT_EQ(view->playerRowViews[0]->playerName(), "プレイヤー");
    Start();
    player.LeaveGame();

    relaunchIn("de");
    const std::vector<std::string> names{"Spieler", "Ann", Texts::Value(painter)};
    view = &setUp.OpenLocalSetUp();
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        EXPECT_EQ(view->playerRowViews[seat]->playerName(), names[seat]) << "seat " << seat;
    }
    // The stored game was created in Japanese. Resumed now, it has to show the German default
    // names and keep Ann as typed.
    player.CloseTab();
    player.Resume();
    std::vector<std::string> chips;
    for (Node* chip : app.FindAll("PlayerName")) {
        chips.push_back(app.TextOf(chip));
    }
    EXPECT_THAT(chips, testing::UnorderedElementsAreArray(names));
}

TEST_F(PlayTab, EachSetUpShowsItsNamesInTheLanguageChosenJustBeforeAndTheBoardPlaysThoseNames) {
    const auto isDefaultName = [](const std::string& name) {
        return name == Texts::Value(Texts::UI::MainMenu::playerText) ||
               std::ranges::count(Texts::UI::MainMenu::painters(), name) > 0;
    };

    player.Launch();
    // A typed name that is also a default one is kept as typed, in every language.
    setUp.TypeName(*setUp.OpenLocalSetUp().playerRowViews[1], "Monet");
    app.PressKey(Key::Enter);
    player.CloseTab();

    // In typed, std::nullopt stands for a default name in the step's language. The order matters:
    // each game leaves its seats for the next set-up, and the tutorial comes last because the test
    // does not leave it again.
    const struct {
        std::string language;
        GameType kind;
        std::optional<PixelSize> shapeBefore;
        std::vector<std::optional<std::string>> typed;
    } steps[] = {
        {"Korean", GameType::Local, PixelSize{2000, 800}, {std::nullopt, "Monet"}},
        {"Deutsch", GameType::Solo, PixelSize{1024, 768}, {std::nullopt}},
        // The last game's seats come back, the typed one as typed.
        {"Chinese", GameType::Local, std::nullopt, {std::nullopt, "Monet"}},
        {"Japanese", GameType::Tutorial, std::nullopt, {std::nullopt, "Monet"}},
    };
    for (const auto& [language, kind, shapeBefore, typed] : steps) {
        SCOPED_TRACE(language);
        player.ChooseLanguage(language);
        if (shapeBefore) {
            // The language has just been changed, so this lays the menu out once more before the
            // set-up is opened.
            app.display.ReportWindowSize(*shapeBefore);
            app.Settle();
        }
        std::vector<std::string> shown;
        for (const PlayerNameView* seat : setUp.OpenSeats(kind)) {
            shown.push_back(app.TextOf(seat->playerNameInput));
            EXPECT_EQ(seat->playerName(), shown.back());
        }
        for (std::size_t seat = 0; seat < shown.size(); ++seat) {
            if (typed[seat]) {
                EXPECT_EQ(shown[seat], *typed[seat]);
            } else {
                EXPECT_TRUE(isDefaultName(shown[seat])) << shown[seat] << " at seat " << seat;
            }
        }

        setUp.Start();
        // The board may show further names, so it has to contain those of the set-up but need not
        // match them exactly.
        EXPECT_THAT(setUp.NamesOnTheBoard(), testing::IsSupersetOf(shown));
        // A tutorial's first popup holds the board.
        if (kind != GameType::Tutorial) {
            player.LeaveGame();
        }
    }
}

TEST_F(PlayTab, TheCardPickerIgnoresThePresentChoiceAndTakesOnlyItsFirstClosingEvent) {
    player.Launch();
    const ScoringCardsPickerView& slots = *setUp.OpenLocalSetUp().scoringCardsPickerView;
    const auto cellCenter = [this](int index) {
        return TestApp::CenterOf(app.All<ScoringCardsCollectionViewCell>().at(index));
    };
    const std::vector<std::function<void()>> waysToClose{
        [this] { app.Tap("SelectScoringCardView/Close"); },
        [this] {
            app.TapAt({1270, 360});
        },
        [this] { app.PressKey(Key::Escape); },
    };

    for (const auto& close : waysToClose) {
        setUp.Tap(slots.scoringCardPreviews[0]);
        // Slot 0 is empty, and the first cell stands for that choice. The tap must leave the
        // picker open, or the lookup of the second cell below would throw.
        app.TapAt(cellCenter(0));
        app.Settle();
        // Measured before closing, since the cells may be gone afterwards.
        const Vec2 otherCard = cellCenter(1);

        close();
        // Nothing settles between the closing and these two events, so they arrive while the
        // picker is on its way out. The tap must not pick a card, and Escape must not close
        // anything further.
        app.TapAt(otherCard);
        app.PressKey(Key::Escape);
        app.Settle();
        EXPECT_EQ(director().flowWindow->navigationController->navigationStack().size(), 1u);
        EXPECT_EQ(slots.scoringCardIds(), ScoringCardPicks());
    }
}

TEST_F(PlayTab, ASecondGameAsksBeforeReplacingTheFirst) {
    player.Launch();
    player.StoreLocalGame({"Ada", "Bea"});
    const auto first = storedGameIds();
    setUp.OpenLocalSetUp();

    player.Tap(Texts::UI::MainMenu::start);
    player.Tap(Buttons::cancel);
    EXPECT_EQ(app.sceneName(), "mainMenu");
    EXPECT_EQ(storedGameIds(), first);
    // Cancelling must also leave no trace of the set-up in the settings.
    EXPECT_TRUE(services().settingsStore.lastGamePlayerProfiles().empty());

    player.Tap(Texts::UI::MainMenu::start);
    app.TapText(Texts::Value(Buttons::abandon));
    player.WaitForGame();
    // Copies the id, since the game itself does not outlast the relaunch.
    const std::string second = openGame().id();
    EXPECT_NE(second, first.front());

    player.Relaunch();
    EXPECT_THAT(storedGameIds(), ElementsAre(second));
}

TEST_F(PlayTab, TheQuestionBeforeReplacingAStoredGameStartsTheSetUpLaidOutForANewShape) {
    // The window changes shape while the question is open. The answer then has to start the new
    // set-up, although the question was asked from the old one.
    const auto abandonAfterANewLayout = [this](const Texts::TextKey& start, PixelSize shape) {
        const Platform::Ref<Platform::Node> oldTab = &app.Get("PlayMainMenuTabView");
        player.Tap(start);
        app.display.ReportWindowSize(shape);
        app.Settle();
        EXPECT_FALSE(oldTab) << "The menu was not laid out anew";
        app.TapText(Texts::Value(Buttons::abandon));
        player.WaitForGame();
    };
    player.Launch();
    player.StoreLocalGame({"Ada", "Bea"});
    setUp.OpenLocalSetUp();
    setUp.Tap(setUp.shownSetUp().addRemovePlayerView->addPlayerButton);
    const auto seats = setUp.shownSetUp().activePlayerProfiles();
    abandonAfterANewLayout(Texts::UI::MainMenu::start, {2000, 800});
    EXPECT_THAT(seatsOfOpenGame(), testing::UnorderedElementsAreArray(seats));

    // The first game is stored by now, so the solo start brings up the same question.
    player.Relaunch();
    setUp.TypeName(*setUp.OpenSoloSetUp().playerNameView, "Hermit");
    app.PressKey(Key::Enter);
    abandonAfterANewLayout(Texts::UI::MainMenu::startGame, {720, 1280});
    EXPECT_THAT(seatsOfOpenGame(), ElementsAre(PlayerProfile(Human, "Hermit")));
}

TEST_F(PlayTab, ASoloGameAgainstTheRivalCanBePlayedToItsEnd) {
    player.Launch();
    player.StoreLocalGame({"Ada", "Bea"});
    const SoloGameTabView& view = setUp.OpenSoloSetUp();
    EXPECT_THAT(Texts::UI::MainMenu::painters(), Contains(view.playerNameView->playerName()));

    setUp.TypeName(*view.playerNameView, "Hermit");
    setUp.Tap(view.startGameButton);
    app.TapText(Texts::Value(Buttons::abandon));
    player.WaitForGame();
    EXPECT_THAT(seatsOfOpenGame(), ElementsAre(PlayerProfile(Human, "Hermit")));

    // Takes over a game that was started from the menu instead of opening one itself, so it waits
    // for the board to come to rest before it plays.
    GamePlayer hermit(app);
    hermit.WaitUntilIdle();
    hermit.PlayToWinners();
    hermit.ContinueToFinalScores();
    EXPECT_TRUE(app.Shows("Hermit"));
    app.Tap(GameScreens::finalScoringScreen()->toMainMenuButton);
    player.WaitForMenu();

    player.Relaunch();
    // The replaced game and the finished one are both gone from the store, while the name typed
    // for the solo seat is still offered.
    EXPECT_TRUE(storedGameIds().empty());
    EXPECT_EQ(setUp.OpenSoloSetUp().playerNameView->playerName(), "Hermit");
}

} // namespace
