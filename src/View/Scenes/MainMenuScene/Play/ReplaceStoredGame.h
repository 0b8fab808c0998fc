#pragma once

#include <functional>

class AppDependencies;
class MainMenuSceneDirector;

/// Only one local game is kept. With none stored this calls `startGame` at once; otherwise only if the user agrees to
/// abandon the stored one.
void ReplaceStoredGame(MainMenuSceneDirector& director, AppDependencies& app, std::function<void()> startGame);
