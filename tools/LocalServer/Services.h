#pragma once

#include "LocalServer/Games/GameStore.h"
#include "LocalServer/Games/OnlineGames.h"
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/HandledRequests.h"
#include "LocalServer/Users/Accounts.h"
#include "LocalServer/Users/Progress.h"
#include "LocalServer/VersionPolicy.h"
#include "LocalServer/Work/Pace.h"

namespace LocalServer {

/// Everything that the server keeps, and the table of which part handles which request.
class Services {
public:
    Services(const std::filesystem::path& dataFolder, const Log& log, const std::function<double()>& clock);

    /// Returns the data of the answer, or throws a Failure.
    Json Handle(const std::string& requestType, const Request& request);

    /// The account of a device that comes without a token, made on first sight as fast as newcomers may come;
    /// faster, its message is dropped, by throwing, and its client sends it again.
    Caller DeviceAccount(const std::string& deviceId, double now);
    /// Whose request ids those of a message are: the device that its header names, or else its user. A
    /// signed-in caller may name any device, so one that the account does not know and that has no ids yet
    /// comes as fast as newcomers may come, or else its message is dropped.
    std::string SenderOf(const std::string& deviceId, const Caller& caller, double now);

    Database database;
    HandledRequests handledRequests{database};
    Accounts accounts;
    GameStore games{database};
    VersionPolicy versions;

private:
    Json Initialize(const Request& request);
    Json GetHistory(const Request& request);
    Json DeleteAccount(const Request& request);

    Progress progress_{database};
    OnlineGames online_{games, progress_};
    /// New device accounts and new senders of signed-in callers, over all connections together: each stays, with
    /// up to a day's worth of request ids, so this bounds what the database can be made to hold.
    Pace newcomers_;
};

} // namespace LocalServer
