/*
 * Works the Profile tab by taps, and builds up a user's history by playing games directly in the
 * rules. Both ways end in WaitForServer, which gives the server's answer a second to arrive and
 * the screen time to settle.
 */
#include "Support/App/ProfilePlayer.h"

#include "Platform/Text/TextInput.h"
#include "Support/App/GamePlayer.h"
#include "Support/HeadlessClient.h"
#include "Support/SimplePlay.h"

namespace Keys = Texts::UI::Profile;
using Platform::Key;
using Platform::TextInput;

void ProfilePlayer::Tap(const Texts::TextKey& text) {
    app_.TapText(Texts::Value(text));
    WaitForServer();
}

void ProfilePlayer::Tap(std::string_view path) {
    app_.Tap(path);
    WaitForServer();
}

void ProfilePlayer::Fill(const std::string& row, const std::string& text) {
    app_.Tap(row + "/Edit");
    // Selecting everything first makes the backspace clear the old text, whatever its length, so
    // the new text replaces it.
    app_.PressKey(Key::SelectAll);
    app_.PressKey(Key::Backspace);
    app_.Type(text);
    app_.RunFor(0.2);
}

std::string ProfilePlayer::TextIn(const std::string& row) {
    return app_.All<TextInput>(&app_.Get(row)).at(0)->text();
}

void ProfilePlayer::CreateAccount(const std::string& email, const std::string& password) {
    Tap(Texts::UI::MainMenu::account);
    Tap(Keys::createAccount);
    Fill("Email Input", email);
    Fill("Password Input", password);
    Fill("Repeat Password Input", password);
    Tap(Keys::sendCode);
    // The code is read from the server's last mail, so the tap that sends it must have been
    // answered first.
    Fill("Verification Code Input", app_.server().SecretInLastMail());
    Tap("Create Account Button");
}

std::shared_ptr<GameDependencies> ProfilePlayer::PlayLocalGame(const std::vector<std::string>& names) {
    std::vector<PlayerProfile> seats;
    std::ranges::transform(names, std::back_inserter(seats), GamePlayer::Human);
    const auto game = GamePlayer(app_).CreateLocalGame(seats);
    while (!game->dependencies().gameStateController.hasGameEnded()) {
        SimplePlay::PlayTurn(game->dependencies());
    }
    // The rules alone have ended the game so far. These calls put it through the app's own saving
    // and closing, in this order, before the wait for the server.
    game->mechanism().SaveGame();
    game->mechanism().FinishGame();
    game->mechanism().CompleteGame();
    WaitForServer();
    return game->sharedDependencies();
}

std::shared_ptr<GameDependencies> ProfilePlayer::PlayOnlineGame(HeadlessClient& opponent) {
    AppDependencies& services = AppDependencies::active();
    const std::string gameId = opponent.CreateGame(HeadlessClient::Configuration(2));
    // The opponent's client awaits the app's join, and starts the two-seat game only once it is
    // through.
    opponent.Await(services.lobby.JoinGame(gameId));
    opponent.StartGame(gameId);
    WaitForServer();

    const auto game = services.gameRepository.onlineGames().at(gameId);
    // Twelve turns for each of the two seats.
    constexpr int turnCount = 24;
    for (int turn = 0; turn < turnCount; ++turn) {
        if (opponent.IsOnTurn(gameId)) {
            opponent.PlayTurn(gameId);
        } else {
            SimplePlay::PlayOnlineTurn(*game);
        }
        // Lets each move reach the other side, since the next pass asks the opponent's client
        // whose turn it is.
        app_.RunFor(0.5);
    }
    // Completion is awaited before the screen is given time for its last banner.
    opponent.Await(game->mechanism().CompleteGame());

    constexpr double secondsOfTheLastBanner = 6;
    app_.RunFor(secondsOfTheLastBanner);
    app_.Settle();
    return game->sharedDependencies();
}

void ProfilePlayer::EarnColorMaster() {
    // This game is built apart from the repository and is never played through: one painting is
    // completed at index 0 for the first player, and the game is handed straight to the
    // achievement controller.
    const PlayerId painter("p0");
    const auto game = GameDependencies::CreateAndSetUpNewGame(
        {painter, {"p1"}}, {ScoringCardId("ScoringCard_Repetition"), ScoringCardId("ScoringCard_Variety"),
                            ScoringCardId("ScoringCard_Emphasis"), ScoringCardId("ScoringCard_Composition")});
    const auto card = [&](const char* id) { return game->gameEntities->ArtCardForId(ArtCardId(id)); };
    game->gameStateController.CompletePaintingInProgress(
        {card("Art_Peaceful"), card("Art_Delicate"), card("Art_Pride")}, 0, painter);
    AppDependencies::active().achievementController.UnlockEndOfGameAchievements(*game, painter);
    WaitForServer();
}

void ProfilePlayer::WaitForServer() {
    app_.RunFor(1);
    app_.Settle();
}
