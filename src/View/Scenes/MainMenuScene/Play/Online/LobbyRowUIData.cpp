/*
 * Turns a server record of a game into the plain data that a row shows, with player ids replaced
 * by display names.
 */
#include "View/Scenes/MainMenuScene/Play/Online/LobbyRowUIData.h"

#include "GameModel/Domain/GameConstants.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"
#include "KorvelUtilities/BGEngine/Model/TimerSetting.h"

std::optional<LobbyRowUIData> LobbyRowUIData::From(const APIGameState& record, OnlineGameStatus status,
                                                   const UserStateController& user) {
    const auto host = APIExtensions::Host(record);
    const int playersPresent = static_cast<int>(record.playersIds.size());
    // The limit here is the game's general one, not the record's own maximum.
    if (!host || playersPresent > GameConstants::maxNumberOfPlayers) {
        return std::nullopt;
    }

    const auto& timer = record.configuration.timer;
    // A record without a timer gets an empty clock text. One without a maximum counts the players
    // present as its seats: with 2 players it is for 2, so isFull() is true.
    LobbyRowUIData data{.gameId = record.gameId,
                        .hostName = user.DisplayNameForPlayer(*host),
                        .gameType = timer ? TimerSetting::FromAPITimerConfiguration(*timer).ToString() : "",
                        .privateKey = record.privateCode,
                        .numberOfPlayers = record.configuration.maxNumberOfPlayers.value_or(playersPresent),
                        .gameStatus = status,
                        .isUserHost = *host == user.userId()};
    for (const std::string& playerId : record.playersIds) {
        data.players.push_back(user.DisplayNameForPlayer(playerId));
    }
    return data;
}
