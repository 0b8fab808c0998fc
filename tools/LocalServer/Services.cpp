/*
 * Maps the number of a request to the part that answers it, and settles which account and which
 * sender a message counts for. Requests that draw on several parts at once, such as the start of a
 * client, a history or the end of an account, are put together here from those parts.
 * DeviceAccount and SenderOf share one Pace, so new accounts and new senders use up the same
 * allowance. Refusals of every kind leave as a thrown Failure.
 */
#include "LocalServer/Services.h"

#include "LocalServer/Storage/PrivateFiles.h"
#include "LocalServer/Wire/Nullable.h"
#include "LocalServer/Wire/Protocol.h"

#include <charconv>

namespace LocalServer {
namespace {

constexpr std::size_t maxGamesPerHistoryRequest = 10;
/// A client makes a device account at its first start and after each sign-up and deletion, and a few
/// clients share a machine.
constexpr int newcomersAtOnce = 10;
constexpr double secondsEachNewcomer = 6;

/// Zero unless the text is exactly a number as the protocol writes it.
int CodeOf(const std::string& requestType) {
    // Stays 0 when from_chars finds no number or one too large for an int. Parsing also stops at
    // the first other character, so "1011x" and "01011" both give 1011; written back as "1011",
    // neither equals its text, and both end as 0.
    int code = 0;
    std::from_chars(requestType.data(), requestType.data() + requestType.size(), code);
    return std::to_string(code) == requestType ? code : 0;
}

} // namespace

// Members are built in the order of their declaration, not of this list: the database comes first,
// so the folder exists before the outbox in it is set up and before the other parts take their
// reference to the database.
Services::Services(const std::filesystem::path& dataFolder, const Log& log, const std::function<double()>& clock)
    : database(EnsurePrivateFolder(dataFolder) / "server.db"),
      accounts(database, Outbox(dataFolder / "outbox", log, clock)), newcomers_(newcomersAtOnce, secondsEachNewcomer) {}

Json Services::Handle(const std::string& requestType, const Request& request) {
    // clang-format off
    switch (CodeOf(requestType)) {
    case 1000: return Initialize(request);
    case 1001: return accounts.AcceptPushToken(request);
    case 1011: return online_.Create(request);
    case 1012: return online_.Join(request);
    case 1013: return online_.Start(request);
    case 1014: return online_.Configure(request);
    case 1015: return online_.LeaveRoom(request);
    case 1016: return online_.List(request);
    case 1020: return online_.Move(request);
    case 1021: return online_.UpdatePrivateState(request);
    case 1022: return online_.Abandon(request);
    case 1023: return online_.TimeOut(request);
    case 1024: return online_.Complete(request);
    case 1025: return progress_.RecordLocalGame(request);
    case 1030: return accounts.GetUserInfo(request);
    case 1031: return accounts.GetUsernames(request);
    case 1032: return accounts.SetUsername(request);
    case 1033: return accounts.SetLanguage(request);
    case 1034: return progress_.ResetLocalProfile(request);
    case 1036: return GetHistory(request);
    case 1037: return progress_.UnlockAchievements(request);
    case 1090: return accounts.SendSignUpCode(request);
    case 1091: return accounts.SignUp(request);
    case 1092: return accounts.SignIn(request);
    case 1093: return accounts.SignOut(request);
    case 1094: return accounts.ChangePassword(request);
    case 1095: return accounts.SendPasswordResetCode(request);
    case 1096: return accounts.ResetPassword(request);
    case 1097: return DeleteAccount(request);
    // Also takes the 0 that CodeOf returns for text that is not a number.
    default: throw Failure(Status::unknownRequest, "its type is unknown");
    }
    // clang-format on
}

Caller Services::DeviceAccount(const std::string& deviceId, double now) {
    if (auto owner = accounts.OwnerOfDevice(deviceId)) {
        return std::move(*owner);
    }
    // A known device has returned above and uses up nothing. The refusal comes before the account
    // is added, so a dropped message leaves no new account behind.
    if (!newcomers_.Take(now)) {
        throw Failure(Status::busy, "new device accounts come too fast");
    }
    return accounts.AddDeviceAccount(deviceId);
}

std::string Services::SenderOf(const std::string& deviceId, const Caller& caller, double now) {
    std::string sender = HandledRequests::Sender(deviceId, caller.userId);
    // The cheap tests stand first, so a device account or a message without a device id costs no
    // lookup here.
    const bool isNewcomer = caller.tokenDigest && !deviceId.empty() && !accounts.IsKnownDevice(caller.userId, sender) &&
                            !handledRequests.HasAny(sender, now);
    // Take is reached for newcomers alone; a known sender does not use up the allowance.
    if (isNewcomer && !newcomers_.Take(now)) {
        throw Failure(Status::busy, "signed-in callers name new devices too fast");
    }
    return sender;
}

Json Services::Initialize(const Request& request) {
    const std::string& userId = request.caller.userId;
    Json answer = accounts.UserInfo(userId);
    answer["server_time"] = request.now;
    // A null keeps the key in the answer, with no value.
    answer["latest_version"] = nullptr;
    answer["required_version"] = OrNull(versions.requiredSoon);
    answer["user_logged_in"] = request.caller.tokenDigest.has_value();
    answer["unlocked_achievements"] = progress_.Achievements(userId);
    answer["active_tournament"] = nullptr;
    answer["online_progress"] = progress_.OnlineTotals(userId);
    answer["local_profiles"] = progress_.LocalProfiles(userId);
    answer["active_online_games"] = online_.ActiveRecords(userId);
    return answer;
}

Json Services::GetHistory(const Request& request) {
    const auto localIds = request.data.Texts("local_game_ids");
    const auto onlineIds = request.data.Texts("online_game_ids");
    // The limit is on both lists together: 6 local and 4 online games pass, 6 and 5 are refused
    // before a game is read.
    RefuseUnless(localIds.size() + onlineIds.size() <= maxGamesPerHistoryRequest, "it asks for too many games");
    return {{"local_game_states", progress_.LocalGames(request.caller.userId, localIds)},
            {"online_game_states", online_.Records(request.caller.userId, onlineIds)}};
}

Json Services::DeleteAccount(const Request& request) {
    RequireSignedIn(request);
    // Must come before the deletion: active_games refers to users without a cascade, so the
    // database refuses to delete a user whom one of its rows still names.
    online_.LeaveAll(request);
    return accounts.Delete(request);
}

} // namespace LocalServer
