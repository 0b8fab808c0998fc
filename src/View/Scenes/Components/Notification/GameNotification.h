#pragma once

/// What a banner says about another online game of the player's.
enum class GameNotification { StartGame, YourTurn, GameStarted };
