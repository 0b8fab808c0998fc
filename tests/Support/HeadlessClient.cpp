/*
 * Acts as a second device by calling the app's services directly, without screens. Requests go
 * through Await, which runs the shared engine until an answer arrives, and Require turns an
 * unsuccessful result into an exception. Restart builds the app anew on the same folder, device
 * id, line and key storage, so the new app continues as the same device. Hosting a game leads from
 * CreateGame through the guests' joining to StartGame, and PlayTurn then needs IsOnTurn to hold.
 */
#include "Support/HeadlessClient.h"

#include "Controllers/AppInfo.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/Base/System/Uuid.h"
#include "Support/InProcessLine.h"
#include "Support/SimplePlay.h"

namespace {

void Require(RequestResultType result, const std::string& what) {
    if (result != RequestResultType::Success) {
        throw std::runtime_error("The headless client could not " + what);
    }
}

} // namespace

HeadlessClient::HeadlessClient(TestEngine& engine, InProcessLine& line) : HeadlessClient(engine, line, Starting{}) {
    WaitForUser();
}

// The device id is drawn once per client, not per start, so it survives Restart.
HeadlessClient::HeadlessClient(TestEngine& engine, InProcessLine& line, Starting)
    : engine_(engine), line_(line), deviceId_(KorvelUtilities::Base::NewUuid()) {
    Restart();
}

void HeadlessClient::Restart() {
    // The old app has to be gone before its successor opens the same folder and line.
    app_.reset();
    app_ = AppDependencies::Create(dataFolder(), {AppInfo::productionServerUrl(), deviceId_, line_, keyStorage_});
    app_->LoadStoredData();
    app_->StartServerCommunication();
}

void HeadlessClient::WaitForUser() {
    WaitUntil([this] { return user().isUserInitialized(); }, "its user");
}

APIMatchmakingConfiguration HeadlessClient::Configuration(int numberOfPlayers, bool isPrivate, TimerSetting timer) {
    APIMatchmakingConfiguration configuration;
    configuration.timer = timer.ToAPITimerConfiguration();
    // Equal limits make the room full at exactly this number, which StartGame relies on when it
    // compares the players with the maximum.
    configuration.minNumberOfPlayers = numberOfPlayers;
    configuration.maxNumberOfPlayers = numberOfPlayers;
    configuration.isPrivate = isPrivate;
    configuration.gameMode = "base";
    return configuration;
}

std::string HeadlessClient::CreateGame(const APIMatchmakingConfiguration& configuration) {
    const auto result = Await(app_->lobby.CreateGame(configuration));
    Require(result.requestResult, "create a game");
    return result.gameId.value();
}

void HeadlessClient::JoinGame(const std::string& gameId) {
    Require(Await(app_->lobby.JoinGame(gameId)).requestResult, "join the game");
}

void HeadlessClient::JoinPrivateGame(const std::string& key) {
    Require(Await(app_->lobby.JoinPrivateGame(key)).requestResult, "join by key");
}

void HeadlessClient::StartGame(const std::string& gameId) {
    // Looked up afresh at each check, because the player list grows while frames run. A game for
    // two goes on once the list holds 2 ids.
    const auto record = [&] { return Game(gameId).info().apiGameState(); };
    WaitUntil([&] { return std::ssize(record()->playersIds) == record()->configuration.maxNumberOfPlayers; },
              "a full room");
    const auto initialState = app_->gameFactory.CreateNewOnlineGameState(*record());
    Require(Await(Game(gameId).mechanism().StartGame(initialState)), "start the game");
}

std::string HeadlessClient::StartGameWith(AppDependencies& guest) {
    const std::string gameId = CreateGame(Configuration(2));
    Require(Await(guest.lobby.JoinGame(gameId)).requestResult, "seat the guest");
    StartGame(gameId);
    // The host's success says nothing about the guest, which hears of the start over its own
    // connection. Returning earlier could hand the test a game that the guest cannot use yet.
    WaitUntil([&] { return guest.gameRepository.GameWithId(gameId)->hasDependencies(); }, "the guest's deal");
    return gameId;
}

void HeadlessClient::CompleteGame(const std::string& gameId) {
    // Waits for the answer without judging it, unlike StartGame.
    Await(Game(gameId).mechanism().CompleteGame());
}

void HeadlessClient::AbandonGame(const std::string& gameId) {
    Await(Game(gameId).mechanism().AbandonGame());
}

void HeadlessClient::ChangeUsername(const std::string& name) {
    Require(Await(app_->server.userInfoUpdater.ChangeUsername(name)), "change its name");
}

std::string HeadlessClient::KeyOf(const std::string& gameId) const {
    return Game(gameId).info().apiGameState()->privateCode.value();
}

bool HeadlessClient::IsOnTurn(const std::string& gameId) const {
    // The order matters: Game throws for an unknown id, and the dependencies are read only once
    // they exist.
    if (!HasGame(gameId) || !Game(gameId).hasDependencies()) {
        return false;
    }
    const OnlineGame& game = Game(gameId);
    return !game.dependencies().gameStateController.hasGameEnded() && game.controlInfo().isThisUserActive();
}

void HeadlessClient::PlayTurn(const std::string& gameId) {
    if (!IsOnTurn(gameId)) {
        throw std::logic_error("The headless client is not on turn");
    }
    SimplePlay::PlayOnlineTurn(Game(gameId));
}

void HeadlessClient::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
    // The limit is RunUntil's default of 60 simulated seconds, not real ones.
    if (!engine_.RunUntil(condition)) {
        throw std::runtime_error("The headless client waited in vain for " + what);
    }
}
