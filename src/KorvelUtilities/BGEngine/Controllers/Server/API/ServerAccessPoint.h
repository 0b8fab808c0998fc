/*
 * Offers the game server's requests and pushes as typed streams, so that callers deal in data
 * types and not in messages. Calling an operation sends nothing yet: by the contract of `Answer`,
 * the request goes out when the result is subscribed to. Private helpers take a request or
 * response type and give back an answer with data, a bare completion, or the pushes about one
 * game. The object keeps nothing between calls but references to a sender and a receiver, which is
 * why its operations are const.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/Codes.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/API/ResponseData.h"
#include "Platform/Streams/Observable.h"

namespace KorvelUtilities::Server {

// Declared without their headers, since references are all that this header needs of them; a file
// that calls them has to include their definitions.
class ServerRequestSender;
class ServerResponseReceiver;

/// The typed entry to the game server: one operation for each request and one stream for each kind of push.
class ServerAccessPoint {
public:
    /// Sends its request when subscribed, yields the answer's data and completes. It fails with
    /// `NetworkMessageException` when the server refuses and with `JsonException` when the answer is unusable,
    /// and waits for as long as none comes.
    template <class Data>
    using Answer = Platform::Observable<Data>;
    using Completion = Answer<Platform::Unit>;

    /// Never fails and never completes.
    template <class Data>
    using Pushes = Platform::Observable<Data>;

    // Binds references and takes no ownership, so the sender and the receiver must both outlive
    // this object.
    ServerAccessPoint(const ServerRequestSender& requestSender, const ServerResponseReceiver& responseReceiver)
        : requestSender_(requestSender), responseReceiver_(responseReceiver) {}

    // The session
    Answer<InitResponseData> SendInitRequest() const;
    // The answer carries no data: a `Unit` tells of success, and a refusal arrives as the stream's
    // failure.
    Completion SendPushTokenRequest(const std::string& token) const;

    // The lobby and the waiting room
    Answer<JoinableGamesResponseData>
    SendGetJoinableGamesRequest(const std::optional<APIMatchmakingConfiguration>& configuration) const;
    // Takes the initial state along with the configuration, as the call may have to create the
    // game. With the separate operations below, the state is handed over in `SendStartGameRequest`
    // instead.
    Answer<CreateOrJoinGameResponseData>
    SendCreateOrJoinGameRequest(const std::string& gameId, const APIMatchmakingConfiguration& configuration,
                                const APIVersionedGameState& initialGameState) const;
    Answer<CreateGameResponseData> SendCreateGameRequest(const std::string& gameId,
                                                         const APIMatchmakingConfiguration& configuration) const;
    // Needs the id alone; the configuration is an argument of the operations that can create a
    // game.
    Answer<JoinGameResponseData> SendJoinGameRequest(const std::string& gameId) const;
    Answer<StartGameResponseData> SendStartGameRequest(const std::string& gameId,
                                                       const APIVersionedGameState& initialGameState) const;
    // The configuration is a free JSON tree, so the compiler checks nothing of its shape.
    Answer<UpdatePlayerConfigResponseData> SendUpdatePlayerConfigRequest(const std::string& gameId,
                                                                         const Json::JsonTree& playerConfig) const;
    Answer<LeaveMatchmakingResponseData> SendLeaveMatchmakingRequest(const std::string& gameId) const;

    // Playing
    Answer<MakeMoveResponseData> SendMakeMoveRequest(const std::string& gameId, const APIMoveData& moveData) const;
    Answer<UpdatePrivateStateResponseData>
    SendUpdatePrivateStateRequest(const std::string& gameId, const APIVersionedGameState& privateState) const;
    // Both arguments are strings, so swapped ones still compile: the game comes first, then the
    // player who ran out of time.
    Answer<TimeoutResponseData> SendTimeoutRequest(const std::string& gameId, const std::string& playerTimedOut) const;
    Answer<LeaveGameResponseData> SendLeaveGameRequest(const std::string& gameId,
                                                       const Json::JsonTree& onlineProgressIncrement) const;
    Answer<CompleteActiveGameResponseData>
    SendCompleteActiveGameRequest(const std::string& gameId, const Json::JsonTree& onlineProgressIncrement) const;
    // Two JSON trees stand side by side here, and two strings stand at the ends. Mixing up either
    // pair compiles, so keep to the order of game data before progress and game id before profile
    // id.
    Answer<RecordPlayedLocalGameResponseData>
    SendRecordPlayedLocalGameRequest(const std::string& gameId, const Json::JsonTree& gameData,
                                     const Json::JsonTree& localProgressIncrement, const std::string& profileId) const;

    // Users and their progress
    Answer<GetUsernamesResponseData> SendGetUsernamesRequest(const std::vector<std::string>& userIds) const;
    Answer<UserInfoResponseData> SendUserInfoRequest(const std::string& userId) const;
    // Yields the same type as `SendUserInfoRequest`, as does the change of language below, so one
    // handler can serve all three answers.
    Answer<UserInfoResponseData> SendUpdateUsernameRequest(const std::string& newUsername) const;
    Answer<UserInfoResponseData> SendUpdateUserLanguageRequest(const std::string& languageCode) const;
    Answer<LeaderboardResponseData> SendLeaderboardRequest(bool isTournamentLeaderboard) const;
    Answer<ResetLocalProgressResponseData> SendResetLocalProgressRequest(const std::string& profileId) const;
    Answer<GetUserProgressResponseData> SendGetUserProgressRequest(const std::string& profileId) const;
    // Local and online ids travel in separate lists of the same type, local ones first.
    Answer<GetGameStatesResponseData> SendGetGameStatesRequest(const std::vector<std::string>& localGameIds,
                                                               const std::vector<std::string>& onlineGameIds) const;
    Answer<UnlockAchievementsResponseData>
    SendUnlockAchievementsRequest(const std::vector<std::string>& achievementIds) const;

    // Accounts
    Completion SendRegistrationVerificationCodeRequest(const std::string& email) const;
    // Three strings in a row: email, password, then the verification code.
    // `SendResetPasswordRequest` has the code second, because it takes no password.
    Answer<RegisterUserResponseData> SendRegisterUserRequest(const std::string& email, const std::string& password,
                                                             const std::string& verificationCode) const;
    Answer<LogInResponseData> SendLogInRequest(const std::string& email, const std::string& password) const;
    Completion SendLogOutRequest() const;
    // The old password goes first; the compiler cannot tell the two apart.
    Completion SendChangePasswordRequest(const std::string& oldPassword, const std::string& newPassword) const;
    Completion SendResetPasswordVerificationCodeRequest(const std::string& email) const;
    Completion SendResetPasswordRequest(const std::string& email, const std::string& verificationCode) const;
    Completion SendDeleteAccountRequest() const;

    // Pushes about one game
    Pushes<OtherPlayerJoinedGameResponseData> OtherPlayerJoinedGame(const std::string& gameId) const;
    Pushes<OtherPlayerStartedGameResponseData> OtherPlayerStartedGame(const std::string& gameId) const;
    Pushes<OtherPlayerLeftMatchmakingResponseData> OtherPlayerLeftMatchmaking(const std::string& gameId) const;
    Pushes<OtherPlayerUpdatedConfigResponseData> OtherPlayerUpdatedConfig(const std::string& gameId) const;
    // As with the other pushes, the stream does not complete when the game is over, so the
    // subscriber has to end its subscription itself.
    Pushes<OtherPlayerMadeMoveResponseData> OtherPlayerMadeMove(const std::string& gameId) const;
    Pushes<OtherPlayerLeftGameResponseData> OtherPlayerLeftGame(const std::string& gameId) const;
    Pushes<OtherPlayerTimedOutResponseData> OtherPlayerTimedOut(const std::string& gameId) const;
    Pushes<OtherPlayerOfferedRematchResponseData> OtherPlayerOfferedRematch(const std::string& gameId) const;

    /// Fires each time the server rejects a whole message with that status.
    Platform::Observable<Platform::Unit> ReceivedGeneralMessageErrorWithStatus(ResponseStatus status) const;

private:
    // `Data` occurs in the return type alone and cannot be deduced, so a call names it, as in
    // `Send<InitResponseData>(type, data)`, while `RequestData` follows from the argument.
    template <class Data, class RequestData>
    Answer<Data> Send(RequestType type, const RequestData& data) const;

    // Everything is deduced here, as the result is always a `Completion`.
    template <class RequestData>
    Completion SendForCompletion(RequestType type, const RequestData& data) const;

    // Yields `GameStateResponseData`, so it can serve just those pushes whose data is that type or
    // converts from it.
    Pushes<GameStateResponseData> PushesForGame(ResponseType type, const std::string& gameId) const;

    // Reference members also mean that an access point cannot be assigned to.
    const ServerRequestSender& requestSender_;
    const ServerResponseReceiver& responseReceiver_;
};

} // namespace KorvelUtilities::Server
