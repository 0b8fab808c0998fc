/*
 * Gives the rest of the app one typed method for each server request and each kind of push. A
 * sending method packs its arguments into a request struct and passes it, with its code, through
 * `Send`, which turns it into JSON and leaves the rest to `requestSender_`; the answer arrives
 * through the returned observable. Pushes take the other path: `responseReceiver_` supplies those
 * of one type, and a filter lets through those about the wanted game. Nothing is stored here
 * between calls, so any order of requests is up to the caller.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/API/ServerAccessPoint.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/API/RequestData.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerRequestSender.h"

namespace KorvelUtilities::Server {

using Platform::Observable;
using Platform::Unit;

// The one way out for all requests in this class. `Data` appears only in the return type and must
// be named by the caller, while `RequestData` is deduced. The JSON is built during the call,
// before anything is returned, so later changes to the arguments do not reach the request. As a
// template defined in a source file, it can be instantiated only here; a use from another file
// would not link.
template <class Data, class RequestData>
Observable<Data> ServerAccessPoint::Send(RequestType type, const RequestData& data) const {
    return requestSender_.SendRequest<Data>(type, Json::ToJson(data));
}

// For requests whose answer matters only as a sign of completion. It goes through `Send` with
// `NullResponseData`, so the answer's "data" is left unread, and `AsUnit` then hides that type
// from callers. Use `Send` directly as soon as a caller needs a field of the answer.
template <class RequestData>
Observable<Unit> ServerAccessPoint::SendForCompletion(RequestType type, const RequestData& data) const {
    return Send<NullResponseData>(type, data).AsUnit();
}

// Narrows the stream twice, first by response type and then by game: with games "a" and "b"
// running, a subscriber for "a" never sees a move made in "b". The lambda copies `gameId`, because
// it runs for pushes that arrive long after this call has returned and the caller's string may be
// gone. The result fits all the push methods that use it because their data types are aliases of
// `GameStateResponseData`.
Observable<GameStateResponseData> ServerAccessPoint::PushesForGame(ResponseType type, const std::string& gameId) const {
    return responseReceiver_.ReceivedResponseOfType<GameStateResponseData>(type).Where(
        [gameId](const GameStateResponseData& push) { return push.gameState.gameId == gameId; });
}

// Has no arguments to send; who is asking is stated in the message's `Header`, not in the data.
Observable<InitResponseData> ServerAccessPoint::SendInitRequest() const {
    return Send<InitResponseData>(RequestTypes::init, EmptyRequestData{});
}

Observable<Unit> ServerAccessPoint::SendPushTokenRequest(const std::string& token) const {
    return SendForCompletion(RequestTypes::pushToken, PushTokenRequestData{token});
}

// An unset configuration is passed on as unset and not replaced by a default one, so the server
// can tell "no preference" from a configuration with empty fields.
Observable<JoinableGamesResponseData>
ServerAccessPoint::SendGetJoinableGamesRequest(const std::optional<APIMatchmakingConfiguration>& configuration) const {
    return Send<JoinableGamesResponseData>(RequestTypes::getJoinableGames, JoinableGamesRequestData{configuration});
}

// The caller must supply a first state whatever the outcome. The answer has the same type whether
// a game was created or joined, so read the returned record, including its id, instead of assuming
// that `gameId` was used.
Observable<CreateOrJoinGameResponseData>
ServerAccessPoint::SendCreateOrJoinGameRequest(const std::string& gameId,
                                               const APIMatchmakingConfiguration& configuration,
                                               const APIVersionedGameState& initialGameState) const {
    return Send<CreateOrJoinGameResponseData>(RequestTypes::createOrJoinGame,
                                              CreateOrJoinGameRequestData{gameId, configuration, initialGameState});
}

Observable<CreateGameResponseData>
ServerAccessPoint::SendCreateGameRequest(const std::string& gameId,
                                         const APIMatchmakingConfiguration& configuration) const {
    return Send<CreateGameResponseData>(RequestTypes::createGame, CreateGameRequestData{gameId, configuration});
}

Observable<JoinGameResponseData> ServerAccessPoint::SendJoinGameRequest(const std::string& gameId) const {
    return Send<JoinGameResponseData>(RequestTypes::joinGame, JoinGameRequestData{gameId});
}

// Brings the first state of a game that was created without one; `SendCreateGameRequest` sends
// only the configuration.
Observable<StartGameResponseData>
ServerAccessPoint::SendStartGameRequest(const std::string& gameId,
                                        const APIVersionedGameState& initialGameState) const {
    return Send<StartGameResponseData>(RequestTypes::startGame, StartGameRequestData{gameId, initialGameState});
}

Observable<UpdatePlayerConfigResponseData>
ServerAccessPoint::SendUpdatePlayerConfigRequest(const std::string& gameId, const Json::JsonTree& playerConfig) const {
    return Send<UpdatePlayerConfigResponseData>(RequestTypes::updatePlayerConfig,
                                                UpdatePlayerConfigRequestData{gameId, playerConfig});
}

// Returns `LeaveMatchmakingResponseData`, an alias of the empty `NullResponseData`, so like a
// `Unit` it tells only that the request was answered. It is for the waiting room; leaving a game
// in progress is `SendLeaveGameRequest`, which also reports progress.
Observable<LeaveMatchmakingResponseData>
ServerAccessPoint::SendLeaveMatchmakingRequest(const std::string& gameId) const {
    return Send<LeaveMatchmakingResponseData>(RequestTypes::leaveMatchmaking, LeaveMatchmakingRequestData{gameId});
}

// The answer is the game's record after the move, of the same type as the `OtherPlayerMadeMove`
// push, so one handler can take in both.
Observable<MakeMoveResponseData> ServerAccessPoint::SendMakeMoveRequest(const std::string& gameId,
                                                                        const APIMoveData& moveData) const {
    return Send<MakeMoveResponseData>(RequestTypes::makeMove, MakeMoveRequestData{gameId, moveData});
}

Observable<UpdatePrivateStateResponseData>
ServerAccessPoint::SendUpdatePrivateStateRequest(const std::string& gameId,
                                                 const APIVersionedGameState& privateState) const {
    return Send<UpdatePrivateStateResponseData>(RequestTypes::updatePrivateState,
                                                UpdatePrivateStateRequestData{gameId, privateState});
}

// `playerTimedOut` is sent as "user_id". It names the player whose clock ran out, so it may well
// be an opponent of the user who sends this.
Observable<TimeoutResponseData> ServerAccessPoint::SendTimeoutRequest(const std::string& gameId,
                                                                      const std::string& playerTimedOut) const {
    return Send<TimeoutResponseData>(RequestTypes::timeout, TimeoutRequestData{gameId, playerTimedOut});
}

// Shares its data and answer types with `SendCompleteActiveGameRequest`. Only the request code
// tells the server which of the two happened, so a mix-up would compile and show only in the
// player's totals.
Observable<LeaveGameResponseData>
ServerAccessPoint::SendLeaveGameRequest(const std::string& gameId,
                                        const Json::JsonTree& onlineProgressIncrement) const {
    return Send<LeaveGameResponseData>(RequestTypes::leaveGame, LeaveGameRequestData{gameId, onlineProgressIncrement});
}

Observable<CompleteActiveGameResponseData>
ServerAccessPoint::SendCompleteActiveGameRequest(const std::string& gameId,
                                                 const Json::JsonTree& onlineProgressIncrement) const {
    return Send<CompleteActiveGameResponseData>(RequestTypes::completeActiveGame,
                                                CompleteActiveGameRequestData{gameId, onlineProgressIncrement});
}

// The four arguments fill the struct by position: the game's id, its data, the increment, then the
// profile. The answer holds the new totals of that profile.
Observable<RecordPlayedLocalGameResponseData>
ServerAccessPoint::SendRecordPlayedLocalGameRequest(const std::string& gameId, const Json::JsonTree& gameData,
                                                    const Json::JsonTree& localProgressIncrement,
                                                    const std::string& profileId) const {
    return Send<RecordPlayedLocalGameResponseData>(
        RequestTypes::recordPlayedLocalGame,
        RecordPlayedLocalGameRequestData{gameId, gameData, localProgressIncrement, profileId});
}

// The answer is a map by user id and may lack some of the ids asked for, so look names up by id
// and allow for a missing one.
Observable<GetUsernamesResponseData>
ServerAccessPoint::SendGetUsernamesRequest(const std::vector<std::string>& userIds) const {
    return Send<GetUsernamesResponseData>(RequestTypes::getUsernames, GetUsernamesRequestData{userIds});
}

// Sent under the code named `userState`, although the method and its answer speak of user info.
Observable<UserInfoResponseData> ServerAccessPoint::SendUserInfoRequest(const std::string& userId) const {
    return Send<UserInfoResponseData>(RequestTypes::userState, UserStateRequestData{userId});
}

Observable<UserInfoResponseData> ServerAccessPoint::SendUpdateUsernameRequest(const std::string& newUsername) const {
    return Send<UserInfoResponseData>(RequestTypes::updateUsername, UpdateUsernameRequestData{newUsername});
}

Observable<UserInfoResponseData>
ServerAccessPoint::SendUpdateUserLanguageRequest(const std::string& languageCode) const {
    return Send<UserInfoResponseData>(RequestTypes::updateUserLanguage, UpdateUserLanguageRequestData{languageCode});
}

// One request type serves both leaderboards; the flag alone selects the tournament's.
Observable<LeaderboardResponseData> ServerAccessPoint::SendLeaderboardRequest(bool isTournamentLeaderboard) const {
    return Send<LeaderboardResponseData>(RequestTypes::leaderboard, LeaderboardRequestData{isTournamentLeaderboard});
}

Observable<ResetLocalProgressResponseData>
ServerAccessPoint::SendResetLocalProgressRequest(const std::string& profileId) const {
    return Send<ResetLocalProgressResponseData>(RequestTypes::resetLocalProgress,
                                                ResetLocalProgressRequestData{profileId});
}

// Takes a local profile's id, yet the answer also brings the online totals, the rating and the
// achievements.
Observable<GetUserProgressResponseData>
ServerAccessPoint::SendGetUserProgressRequest(const std::string& profileId) const {
    return Send<GetUserProgressResponseData>(RequestTypes::getUserProgress, GetUserProgressRequestData{profileId});
}

// Local ids first, online ids second. Both lists have the same type, so exchanged arguments
// compile and ask for the games in the wrong place.
Observable<GetGameStatesResponseData>
ServerAccessPoint::SendGetGameStatesRequest(const std::vector<std::string>& localGameIds,
                                            const std::vector<std::string>& onlineGameIds) const {
    return Send<GetGameStatesResponseData>(RequestTypes::getGameStates,
                                           GetGameStatesRequestData{localGameIds, onlineGameIds});
}

Observable<UnlockAchievementsResponseData>
ServerAccessPoint::SendUnlockAchievementsRequest(const std::vector<std::string>& achievementIds) const {
    return Send<UnlockAchievementsResponseData>(RequestTypes::unlockAchievements,
                                                UnlockAchievementsRequestData{achievementIds});
}

// Comes before `SendRegisterUserRequest`, which needs the code that the user receives. Completion
// says only that the server answered; the code itself is not part of the result.
Observable<Unit> ServerAccessPoint::SendRegistrationVerificationCodeRequest(const std::string& email) const {
    return SendForCompletion(RequestTypes::sendRegisterUserVerificationCode,
                             SendRegisterUserVerificationCodeRequestData{email});
}

Observable<RegisterUserResponseData>
ServerAccessPoint::SendRegisterUserRequest(const std::string& email, const std::string& password,
                                           const std::string& verificationCode) const {
    return Send<RegisterUserResponseData>(RequestTypes::registerUser,
                                          RegisterUserRequestData{email, password, verificationCode});
}

// The answer carries the login token. This class does not keep it, so the caller has to take it
// from the result.
Observable<LogInResponseData> ServerAccessPoint::SendLogInRequest(const std::string& email,
                                                                  const std::string& password) const {
    return Send<LogInResponseData>(RequestTypes::logIn, LogInRequestData{email, password});
}

Observable<Unit> ServerAccessPoint::SendLogOutRequest() const {
    return SendForCompletion(RequestTypes::logOut, EmptyRequestData{});
}

Observable<Unit> ServerAccessPoint::SendChangePasswordRequest(const std::string& oldPassword,
                                                              const std::string& newPassword) const {
    return SendForCompletion(RequestTypes::changePassword, ChangePasswordRequestData{oldPassword, newPassword});
}

Observable<Unit> ServerAccessPoint::SendResetPasswordVerificationCodeRequest(const std::string& email) const {
    return SendForCompletion(RequestTypes::sendResetPasswordVerificationCode,
                             SendResetPasswordVerificationCodeRequestData{email});
}

// Comes after `SendResetPasswordVerificationCodeRequest`, whose code it sends back along with the
// address. No new password is passed in or returned.
Observable<Unit> ServerAccessPoint::SendResetPasswordRequest(const std::string& email,
                                                             const std::string& verificationCode) const {
    return SendForCompletion(RequestTypes::resetPassword, ResetPasswordRequestData{email, verificationCode});
}

Observable<Unit> ServerAccessPoint::SendDeleteAccountRequest() const {
    return SendForCompletion(RequestTypes::deleteAccount, EmptyRequestData{});
}

// The first of seven push streams that differ only in the response type they pass to
// `PushesForGame`. They deliver the whole record of the game, not just what changed.
Observable<OtherPlayerJoinedGameResponseData>
ServerAccessPoint::OtherPlayerJoinedGame(const std::string& gameId) const {
    return PushesForGame(ResponseTypes::otherPlayerJoined, gameId);
}

Observable<OtherPlayerStartedGameResponseData>
ServerAccessPoint::OtherPlayerStartedGame(const std::string& gameId) const {
    return PushesForGame(ResponseTypes::otherPlayerStarted, gameId);
}

// Concerns the waiting room; a player who leaves a started game is reported by
// `OtherPlayerLeftGame`, under another code.
Observable<OtherPlayerLeftMatchmakingResponseData>
ServerAccessPoint::OtherPlayerLeftMatchmaking(const std::string& gameId) const {
    return PushesForGame(ResponseTypes::otherPlayerLeftMatchmaking, gameId);
}

Observable<OtherPlayerUpdatedConfigResponseData>
ServerAccessPoint::OtherPlayerUpdatedConfig(const std::string& gameId) const {
    return PushesForGame(ResponseTypes::otherPlayerUpdatedConfig, gameId);
}

Observable<OtherPlayerMadeMoveResponseData> ServerAccessPoint::OtherPlayerMadeMove(const std::string& gameId) const {
    return PushesForGame(ResponseTypes::otherPlayerMadeMove, gameId);
}

Observable<OtherPlayerLeftGameResponseData> ServerAccessPoint::OtherPlayerLeftGame(const std::string& gameId) const {
    return PushesForGame(ResponseTypes::otherPlayerLeftGame, gameId);
}

Observable<OtherPlayerTimedOutResponseData> ServerAccessPoint::OtherPlayerTimedOut(const std::string& gameId) const {
    return PushesForGame(ResponseTypes::otherPlayerTimedOut, gameId);
}

// Filters by itself, since this push holds no game record for `PushesForGame` to look at. `gameId`
// is the game that was played before, not the new one on offer. Comparing an optional with a
// string is false when the optional is unset, so a push without a previous game is passed over,
// even for an empty `gameId`.
Observable<OtherPlayerOfferedRematchResponseData>
ServerAccessPoint::OtherPlayerOfferedRematch(const std::string& gameId) const {
    using Push = OtherPlayerOfferedRematchResponseData;
    return responseReceiver_.ReceivedResponseOfType<Push>(ResponseTypes::otherPlayerOfferedRematch)
        .Where([gameId](const Push& push) { return push.previousGameId == gameId; });
}

// Passes the status straight to the receiver. There is no game to filter by, because such an error
// concerns a message as a whole.
Observable<Unit> ServerAccessPoint::ReceivedGeneralMessageErrorWithStatus(ResponseStatus status) const {
    return responseReceiver_.ReceivedGeneralMessageErrorWithStatus(status);
}

} // namespace KorvelUtilities::Server
