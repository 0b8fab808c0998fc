/*
 * Reads the stored local games and either starts at once or leaves the start to a confirmation,
 * whose callback abandons the first stored game before it starts the new one.
 */
#include "View/Scenes/MainMenuScene/Play/ReplaceStoredGame.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

void ReplaceStoredGame(MainMenuSceneDirector& director, AppDependencies& app, std::function<void()> startGame) {
    const auto storedGames = app.gameRepository.localGames().values();
    if (storedGames.empty()) {
        startGame();
        return;
    }
    // Both captures are held by value, because the answer can come after this function has
    // returned.
    director.StartLocalGameWithConfirmationInteraction([stored = storedGames.front(), start = std::move(startGame)] {
        stored->mechanism().AbandonGame();
        start();
    });
}
