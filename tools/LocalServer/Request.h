#pragma once

#include "LocalServer/Storage/PasswordWork.h"
#include "LocalServer/Wire/Fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

struct Caller {
    std::string userId;
    /// None for a device account.
    std::optional<std::string> tokenDigest;
};

/// What others are told about a request, once it is committed and answered.
struct Aftermath {
    struct GameChange {
        std::string gameId;
        std::string_view pushType;
    };

    std::vector<GameChange> changedGames;
    /// Digests of the tokens that the request ended.
    std::vector<std::string> revokedTokens;
};

/// One request on its way through its handler, which returns the data of the answer.
///
/// What a handler wrote before it threw a Failure is kept: that is how wrong guesses at a code are
/// counted. So a handler reads and checks everything first, and writes last. A handler may also be
/// run again from the start, after its password work postponed it, so it leaves nothing but its
/// writes behind.
struct Request {
    Caller caller;
    Fields data;
    /// Unix seconds.
    double now;
    Aftermath& aftermath;
    const PasswordWork& passwords;
    /// Whose request ids they are: the device that the header names, or else the user.
    const std::string& sender;
};

} // namespace LocalServer
