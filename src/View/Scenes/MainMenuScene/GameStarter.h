#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Gameplay/SetupController.h"
#include "Platform/Streams/Observable.h"

class AppDependencies;
class MainMenuSceneDirector;

/// Deals each new game, remembers the choices that made it, and has the director open it. It never asks for
/// confirmation.
class GameStarter {
public:
    GameStarter(MainMenuSceneDirector& director, AppDependencies& app) : director_(director), app_(app) {}

    void StartTutorialGame(const std::vector<PlayerProfile>& profiles, const ScoringCardPicks& scoringCards);
    void StartLocalGame(const std::vector<PlayerProfile>& profiles, const ScoringCardPicks& scoringCards);
    void StartSoloGame(const PlayerProfile& profile);

    /// The host's request, sent when subscribed. After a success the caller goes on with `StartGame`.
    Platform::Observable<RequestResultType> StartOnlineGame(const std::string& gameId);

    /// Opens the game after a short pause, in which taps are dropped.
    void StartGame(std::shared_ptr<Game> game);

private:
    MainMenuSceneDirector& director_;
    AppDependencies& app_;
};
