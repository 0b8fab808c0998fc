/*
 * Describes the record that ServerStore keeps. JsonMembers names its members in one place, and the
 * serializer ties the record to the name "ServerData" and marks it as holding credentials.
 */
#pragma once

#include "KorvelUtilities/Json/VersionedSerializer.h"

#include <optional>
#include <string>

namespace KorvelUtilities::Server {

struct ServerData {
    /// Nothing while no user is signed in.
    std::optional<std::string> loginToken;

    static void JsonMembers(auto& self, auto& member) { member("loginToken", self.loginToken); }
};

class ServerDataSerializer : public Json::VersionedSerializer<ServerData> {
public:
    ServerDataSerializer() : VersionedSerializer("ServerData") {}

private:
    bool holdsCredentials() const override { return true; }
};

} // namespace KorvelUtilities::Server
