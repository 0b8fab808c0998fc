#pragma once

#include "LocalServer/Games/GameStore.h"
#include "LocalServer/Games/OnlineGames.h"
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/HandledRequests.h"
#include "LocalServer/Users/Accounts.h"
#include "LocalServer/Users/Progress.h"
#include "LocalServer/VersionPolicy.h"

namespace LocalServer {

/// Everything that the server keeps, and the table of which part handles which request.
class Services {
public:
    Services(const std::filesystem::path& dataFolder, const Log& log);

    /// Returns the data of the answer, or throws a Failure.
    Json Handle(const std::string& requestType, const Request& request);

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
};

} // namespace LocalServer
