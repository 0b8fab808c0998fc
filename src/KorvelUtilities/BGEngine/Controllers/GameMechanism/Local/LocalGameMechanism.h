#pragma once

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Local/ILocalGameMechanismDelegate.h"
#include "KorvelUtilities/BGEngine/Model/LocalGameData.h"

namespace KorvelUtilities::BGEngine {

class GameRepositoryController;
class LocalGamesStore;
class UserInfoUpdater;

/// The engine's side of one local game: it saves and reloads it, reports its result, and deletes it.
/// The tutorial has no file and reports nothing.
class LocalGameMechanism {
public:
    struct Services {
        LocalGameDataSerializerPtr localGameDataSerializer;
        const LocalGamesStore& localGamesStore;
        GameRepositoryController& gameRepositoryController;
        UserInfoUpdater& userInfoUpdater;
    };

    /// `gameDependencies` holds the state of `savedGame`.
    LocalGameMechanism(Services services, std::shared_ptr<GameDependencies> gameDependencies,
                       std::unique_ptr<const ILocalGameMechanismDelegate> gameDelegate, LocalGameData savedGame);

    const std::string& gameId() const { return savedGame_.gameId; }
    const LocalGameInfo& gameInfo() const { return savedGame_.gameInfo; }
    const std::shared_ptr<GameDependencies>& gameDependencies() const { return gameDependencies_; }

    void SaveGame();

    /// Goes back to the state saved last, even if that never reached the disk.
    void ReloadGame();

    /// Reports the result. The file stays until `CompleteGame`; the tutorial is deleted at once.
    void FinishGame();
    void CompleteGame() { DeleteGame(); }
    void AbandonGame();

    /// Takes the game out of the repository, which destroys it unless the caller holds it. Only the first call counts.
    void DeleteGame();

private:
    bool isTutorial() const { return gameInfo().isTutorialGame; }
    void UploadProgress(const Server::APIProgressIncrementData& increment);

    Services services_;
    std::shared_ptr<GameDependencies> gameDependencies_;
    std::unique_ptr<const ILocalGameMechanismDelegate> gameDelegate_;
    LocalGameData savedGame_;
    bool isDeleted_ = false;
};

} // namespace KorvelUtilities::BGEngine
