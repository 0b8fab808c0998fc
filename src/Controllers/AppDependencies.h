#pragma once

#include "Controllers/Achievement/AchievementController.h"
#include "Controllers/GameMechanism/VarnelProgressCollector.h"
#include "Controllers/GameRepository/GameFactory.h"
#include "Controllers/GameRepository/GamesCache.h"
#include "Controllers/Store/VarnelSettingsStore.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineLobby.h"
#include "KorvelUtilities/BGEngine/Controllers/GameRepository/GameRepository.h"
#include "KorvelUtilities/BGEngine/Controllers/GameRepository/GameRepositoryController.h"
#include "KorvelUtilities/BGEngine/Controllers/Json/GameStateFormatter.h"
#include "KorvelUtilities/BGEngine/Controllers/PushNotifications/PushNotificationsController.h"
#include "KorvelUtilities/BGEngine/Controllers/RateApp/RateAppController.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/LocalGamesStore.h"
#include "KorvelUtilities/Base/System/Random.h"

/// The app's long-lived services. The members refer to each other, so the record never moves; its subscriptions end
/// with it, and it must outlive the scenes.
class AppDependencies {
public:
    /// Builds the services on this device's data folder and identity. Nothing is started.
    static std::unique_ptr<AppDependencies> Create();

    /// The same for any folder and identity, so that one process can hold several clients.
    static std::unique_ptr<AppDependencies> Create(const std::filesystem::path& dataFolder,
                                                   const KorvelUtilities::BGEngine::ServerEnvironment& environment);

    /// The record that the screens use. Throws when there is none.
    static AppDependencies& active();

    AppDependencies(const AppDependencies&) = delete;
    ~AppDependencies();

    /// Makes this the active record for as long as it lives.
    void MakeActive();

    /// Reads the finished games, the unfinished local games and the settings.
    void LoadStoredData();

    /// Puts every listener in place and then opens the connection.
    void StartServerCommunication();

    KorvelUtilities::Base::Random random;
    const KorvelUtilities::BGEngine::FileSystem fileSystem;
    const KorvelUtilities::BGEngine::LocalGameDataSerializerPtr localGameDataSerializer;
    const GameStateFormatter gameStateFormatter;
    VarnelSettingsStore settingsStore;
    const KorvelUtilities::BGEngine::LocalGamesStore localGamesStore;
    ServerDependencies server;
    const VarnelProgressCollector progressCollector;
    GameRepository gameRepository;
    GameFactory gameFactory;
    GameRepositoryController gameRepositoryController;
    GamesCache gamesCache;
    AchievementController achievementController;
    KorvelUtilities::BGEngine::RateAppController rateAppController;
    KorvelUtilities::BGEngine::PushNotificationsController pushNotificationsController;
    OnlineLobby lobby;

private:
    AppDependencies(const std::filesystem::path& dataFolder,
                    const KorvelUtilities::BGEngine::ServerEnvironment& environment);
};
