#pragma once

#include "Controllers/AppDependencies.h"
#include "Controllers/GameMechanism/TimerSettings.h"
#include "Support/Engine/TestEngine.h"

class InProcessLine;

/// Another device: the app's services without screens, on a data folder of their own, in the test's engine.
/// It must go before that engine ends or restarts. What waits for the server runs the engine meanwhile, and throws
/// when the server does not agree.
class HeadlessClient {
public:
    /// Starts the app and waits until it has a user. Each client needs a line of its own.
    HeadlessClient(TestEngine& engine, InProcessLine& line);
    /// Starts the app without waiting.
    struct Starting {};
    HeadlessClient(TestEngine& engine, InProcessLine& line, Starting);

    /// Ends the app and starts it again on the same folder, without waiting for the server.
    void Restart();
    /// Ends the app, as the engine's restart needs; `Restart` brings it back.
    void Stop() { app_.reset(); }
    void WaitForUser();

    AppDependencies& app() const { return *app_; }
    UserStateController& user() const { return app_->server.userStateController; }
    std::string userId() const { return user().userId(); }
    const std::string& deviceId() const { return deviceId_; }
    InProcessLine& line() const { return line_; }
    FakeKeyStorage& keyStorage() { return keyStorage_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_.path(); }

    static APIMatchmakingConfiguration Configuration(int numberOfPlayers, bool isPrivate = false,
                                                     TimerSetting timer = TimerSettings::t_24h);

    /// Answers the game's id.
    std::string CreateGame(const APIMatchmakingConfiguration& configuration);
    void JoinGame(const std::string& gameId);
    void JoinPrivateGame(const std::string& key);

    /// Waits for the room to fill first.
    void StartGame(const std::string& gameId);

    /// Hosts and starts a game for two, which `guest` joins without the lobby's screens. Answers the game's id.
    std::string StartGameWith(AppDependencies& guest);

    void CompleteGame(const std::string& gameId);
    void AbandonGame(const std::string& gameId);
    void ChangeUsername(const std::string& name);

    bool HasGame(const std::string& gameId) const { return app_->gameRepository.OnlineGameExists(gameId); }
    OnlineGame& Game(const std::string& gameId) const { return *app_->gameRepository.onlineGames().at(gameId); }
    std::string KeyOf(const std::string& gameId) const;

    /// As far as this client knows; false before the start and after the end.
    bool IsOnTurn(const std::string& gameId) const;

    /// Commits an action and then the turn's end, without waiting for the server.
    void PlayTurn(const std::string& gameId);

    /// The stream's first value.
    template <class T>
    T Await(const Platform::Observable<T>& stream) {
        std::optional<T> result;
        Platform::DisposeBag subscription;
        stream.First().Subscribe(subscription, [&result](const T& value) { result = value; });
        WaitUntil([&result] { return result.has_value(); }, "an answer");
        return *result;
    }

private:
    void WaitUntil(const std::function<bool()>& condition, const std::string& what);

    TestEngine& engine_;
    InProcessLine& line_;
    TemporaryFolder dataFolder_;
    FakeKeyStorage keyStorage_;
    std::string deviceId_;
    std::unique_ptr<AppDependencies> app_;
};
