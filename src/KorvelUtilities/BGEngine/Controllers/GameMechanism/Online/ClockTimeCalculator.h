#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"

/// Works out a clock from the record, which holds each one as it stood when the turn began.
namespace KorvelUtilities::BGEngine::ClockTimeCalculator {

double SecondsElapsed(bool isPlayerActive, double timeCurrentTurnStarted, double currentTime,
                      std::optional<double> timeGameEnded);

/// Both values are 0 when the record has no clock for the player.
Server::APIClockState RemainingTimeForPlayer(const std::string& playerId, bool isPlayerActive,
                                             const Server::APIGameState& record, double currentTime);

} // namespace KorvelUtilities::BGEngine::ClockTimeCalculator
