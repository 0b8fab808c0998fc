/*
 * Builds the app's service record, publishes it through one process-wide pointer, and runs its
 * start-up in separate phases. The short Create takes the folder and identity from the running
 * engine and hands them to the other overload, which does the construction. A caller then makes
 * the record active, loads the stored data and starts the server communication; none of these
 * steps happens in the constructor. Screens reach the record through active(), which works only
 * between MakeActive and the record's destruction.
 */
#include "Controllers/AppDependencies.h"

#include "Controllers/AppInfo.h"
#include "Controllers/AppState.h"
#include "Controllers/Json/VarnelGameStateSerializer.h"
#include "Controllers/Json/VarnelLocalGameDataSerializer.h"
#include "Controllers/RateApp/RateAppDelegate.h"
#include "KorvelUtilities/Application/DeviceIdProvider.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"

using KorvelUtilities::BGEngine::ServerEnvironment;
using KorvelUtilities::Json::JsonTree;

namespace {

// Doesn't own the record: the unique_ptr returned by Create does, and the destructor resets this
// pointer.
AppDependencies* activeDependencies = nullptr;

// Bundles both directions of the state conversion. Reading needs the GameDependencies that the
// state belongs to, while writing needs the state alone.
GameStateFormatter CreateGameStateFormatter() {
    return {
        [](const GameState& state) { return VarnelGameStateSerializer::CreateSerializer().SerializeToJObject(state); },
        [](const JsonTree& json, const GameDependencies& game) {
            auto state = VarnelGameStateSerializer::CreateDeserializer(game).DeserializeFromJObject(json);
            // An empty result becomes a null pointer, so a failed read reaches the formatter's
            // user as null.
            return state ? std::make_shared<const GameState>(std::move(*state)) : nullptr;
        }};
}

} // namespace

std::unique_ptr<AppDependencies> AppDependencies::Create() {
    const auto& services = Platform::Engine::Current().services();
    return Create(services.system.dataFolder(),
                  {AppInfo::productionServerUrl(), KorvelUtilities::Application::DeviceIdProvider::uuid(),
                   services.webSockets, services.keyStorage});
}

std::unique_ptr<AppDependencies> AppDependencies::Create(const std::filesystem::path& dataFolder,
                                                         const ServerEnvironment& environment) {
    // The constructor is private, so std::make_unique could not call it from here.
    return std::unique_ptr<AppDependencies>(new AppDependencies(dataFolder, environment));
}

AppDependencies& AppDependencies::active() {
    if (!activeDependencies) {
        throw std::logic_error("The app's services have not been created");
    }
    return *activeDependencies;
}

// Members are built in the order of their declaration in the class, not of this list. The
// gameFactory comes before gameRepositoryController and is given a reference to it, so the
// factory's constructor may pass that reference on but must not call through it.
AppDependencies::AppDependencies(const std::filesystem::path& dataFolder, const ServerEnvironment& environment)
    : random(Platform::Engine::Current().services().system.NewRandomSeed()), fileSystem(dataFolder),
      localGameDataSerializer(std::make_shared<VarnelLocalGameDataSerializer>()),
      gameStateFormatter(CreateGameStateFormatter()), settingsStore(fileSystem.playerSettingsPath()),
      localGamesStore(fileSystem, localGameDataSerializer), server(environment, fileSystem),
      progressCollector(server.userStateController),
      gameFactory(localGameDataSerializer, localGamesStore, gameStateFormatter, gameRepositoryController, server,
                  progressCollector),
      gameRepositoryController(server.userStateController, gameRepository, localGamesStore, gameFactory),
      gamesCache(server, gameStateFormatter, localGameDataSerializer), achievementController(server),
      rateAppController(settingsStore, std::make_unique<RateAppDelegate>(progressCollector)),
      pushNotificationsController(AppInfo::pushServiceAppId(), server), lobby(server) {}

AppDependencies::~AppDependencies() {
    // Destroying a client that isn't the active one leaves the active pointer and the shared
    // screen flags alone. The members are destroyed after this body, when active() already throws.
    if (activeDependencies == this) {
        activeDependencies = nullptr;
        AppState::Clear();
    }
}

void AppDependencies::MakeActive() {
    activeDependencies = this;
}

void AppDependencies::LoadStoredData() {
    fileSystem.CreateRequiredSubfolders();
    server.cache.LoadCachedHistoricalGamesFromDisk();
    gameRepositoryController.LoadActiveLocalGames();
    // Only std::system_error is caught, and only from the settings; an exception from the steps
    // above leaves this method.
    try {
        settingsStore.Load();
    } catch (const std::system_error& error) {
        // A first start on a full disk goes on with the defaults.
        KorvelUtilities::Logging::KVLog::LogException(error);
    }
}

void AppDependencies::StartServerCommunication() {
    achievementController.StartSyncingAchievements();
    gamesCache.StartCachingHistoricalGames();
    gameRepositoryController.StartSyncingListOfOnlineGames();
    server.ConnectAndMaintainConnection();
}
