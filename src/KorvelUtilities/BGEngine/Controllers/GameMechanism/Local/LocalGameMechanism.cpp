/*
 * Keeps a JSON snapshot of the running game in `savedGame_` and asks the delegate whenever the
 * rules are needed. Saving refreshes the snapshot and then the store, and reloading feeds the
 * snapshot back into the running game. Ending a game reports progress, removes the game from the
 * repository, or both. Once `isDeleted_` is set, saving no longer reaches the store and abandoning
 * reports nothing.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Local/LocalGameMechanism.h"

#include "KorvelUtilities/BGEngine/Controllers/GameRepository/GameRepositoryController.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserInfoUpdater.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/LocalGamesStore.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsData.h"
#include "KorvelUtilities/Json/VersionedSerializer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"

namespace KorvelUtilities::BGEngine {

LocalGameMechanism::LocalGameMechanism(Services services, std::shared_ptr<GameDependencies> gameDependencies,
                                       std::unique_ptr<const ILocalGameMechanismDelegate> gameDelegate,
                                       LocalGameData savedGame)
    : services_(std::move(services)), gameDependencies_(std::move(gameDependencies)),
      gameDelegate_(std::move(gameDelegate)), savedGame_(std::move(savedGame)) {}

void LocalGameMechanism::SaveGame() {
    savedGame_.gameStateJson = gameDelegate_->GameStateJson(*gameDependencies_);
    // The snapshot above is refreshed even when the store is skipped, so `ReloadGame` works in the
    // tutorial too. Writing after deletion would put the game back into the store.
    if (!isTutorial() && !isDeleted_) {
        services_.localGamesStore.SaveGame(savedGame_);
    }
}

void LocalGameMechanism::ReloadGame() {
    gameDelegate_->LoadJsonIntoGameState(*gameDependencies_, savedGame_.gameStateJson);
}

void LocalGameMechanism::FinishGame() {
    if (isTutorial()) {
        DeleteGame();
    } else {
        UploadProgress(gameDelegate_->CollectProgressDataForCompletedGame(*gameDependencies_, gameInfo().gameOwner));
    }
}

void LocalGameMechanism::AbandonGame() {
    // A game that has ended is reported by `FinishGame`; without this test, abandoning it
    // afterwards would report it a second time.
    if (!isTutorial() && !isDeleted_ && !gameDelegate_->HasGameEnded(*gameDependencies_)) {
        UploadProgress(gameDelegate_->CollectProgressDataForAbandonedGame());
    }
    DeleteGame();
}

void LocalGameMechanism::DeleteGame() {
    // The flag is set before the repository is called, because removal there can destroy this
    // object. No member may be used after those calls.
    if (std::exchange(isDeleted_, true)) {
        return;
    }
    if (isTutorial()) {
        services_.gameRepositoryController.DeleteTutorialGame();
    } else {
        services_.gameRepositoryController.DeleteLocalGame(gameId());
    }
}

void LocalGameMechanism::UploadProgress(const Server::APIProgressIncrementData& increment) {
    // Takes the state as it is now, which may be newer than the last saved snapshot.
    const LocalGameData report{gameId(), gameInfo(), gameDelegate_->GameStateJson(*gameDependencies_),
                               Platform::Engine::Current().services().system.utcNow()};
    services_.userInfoUpdater.RecordPlayedLocalGame(gameId(),
                                                    services_.localGameDataSerializer->SerializeToJObject(report),
                                                    Json::ToJson(increment), SettingsData::activePlayerProfileId);
}

} // namespace KorvelUtilities::BGEngine
