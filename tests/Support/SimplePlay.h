#pragma once

#include "Controllers/EngineNames.h"

class GameDependencies;

/// A quick, legal way to play, for tests that need moves but no good ones.
namespace SimplePlay {

/// The player on turn paints with their first three cards once they hold `handSize`. Otherwise they take the card in
/// `column`, or the free one if they cannot.
void Act(GameDependencies& game, int column = 0, int handSize = 3);
void EndTurn(GameDependencies& game);

/// Every player needs twelve such turns.
void PlayTurn(GameDependencies& game);

/// Commits the action and then the turn's end, without waiting for the server.
void PlayOnlineTurn(const OnlineGame& game);

} // namespace SimplePlay
