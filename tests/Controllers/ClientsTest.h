#pragma once

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Support/HeadlessClient.h"
#include "Support/InProcessServer.h"
#include "Support/SimplePlay.h"

#include <gtest/gtest.h>

#include <deque>

/// A server and the clients that a test adds to it, beginning with Ann.
struct ClientsAndServer {
    ClientsAndServer() {
        KorvelUtilities::Logging::CrashReportingLogger::Initialize();
        AddClient();
    }

    HeadlessClient& AddClient() { return clients.emplace_back(engine, server.line(static_cast<int>(clients.size()))); }
    /// One whose app has started, and may still wait for its user.
    HeadlessClient& AddStartingClient() {
        return clients.emplace_back(engine, server.line(static_cast<int>(clients.size())), HeadlessClient::Starting{});
    }
    HeadlessClient& ann() { return clients.front(); }

    /// Long enough for every answer, and what it sets off, on a sound network.
    void LetMessagesArrive() { engine.RunFor(1); }

    std::string StateOf(const GameDependencies& game) {
        return ann()
            .app()
            .gameStateFormatter.SerializeGameStateToJson(*game.gameStateController.gameState())
            .ToString();
    }

    InProcessServer server;
    TestEngine engine;
    std::deque<HeadlessClient> clients;
};

struct ClientsTest : testing::Test, ClientsAndServer {
    /// Ann's game against a computer player.
    std::shared_ptr<LocalGame> AddLocalGame(bool isTutorial = false) {
        auto& app = ann().app();
        const auto data = app.gameFactory.CreateNewLocalGameData(
            {{PlayerType::Human, "Ann"}, {PlayerType::AI, "Robot"}}, {}, isTutorial);
        return isTutorial ? app.gameRepositoryController.AddNewTutorialGame(data)
                          : app.gameRepositoryController.AddNewLocalGame(data);
    }

    static void PlayToTheEnd(const LocalGame& game) {
        while (!game.dependencies().gameStateController.hasGameEnded()) {
            SimplePlay::PlayTurn(game.dependencies());
        }
    }

    /// The values that a stream has had since this call.
    template <class T>
    const std::vector<T>& Record(const Platform::Observable<T>& stream) {
        const auto values = std::make_shared<std::vector<T>>();
        stream.Subscribe(engine.lifetime(), [values](const T& value) { values->push_back(value); });
        engine.lifetime().Add([values] {});
        return *values;
    }
};
