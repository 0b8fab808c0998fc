#pragma once

#include "KorvelUtilities/Json/JsonTree.h"

#include <optional>
#include <string>
#include <vector>

namespace KorvelUtilities::Server {

/// Who is sending.
struct Header {
    std::string version;
    std::optional<std::string> udid;
    std::string sessionId;
    std::optional<std::string> loginToken;
    std::string platform;
    std::string debug;

    static void JsonMembers(auto& self, auto& member) {
        member("version", self.version);
        member("udid", self.udid);
        member("session_id", self.sessionId);
        member("login_token", self.loginToken);
        member("platform", self.platform);
        member("debug", self.debug);
    }
};

/// One request, in the queue and on the wire. Its answer is matched by `id`.
struct Request {
    std::string type;
    std::string id;
    double timestamp = 0;
    Json::JsonTree data;

    static void JsonMembers(auto& self, auto& member) {
        member("data", self.data);
        member("request_type", self.type);
        member("request_id", self.id);
        member("timestamp", self.timestamp);
    }
};

/// One send: every request that still waits for its answer, oldest first.
struct Message {
    Header header;
    std::vector<Request> requests;

    static void JsonMembers(auto& self, auto& member) {
        member("header", self.header);
        member("requests", self.requests);
    }
};

/// One object from the server: an answer, a push, or the rejection of a whole message.
struct Response {
    std::string status;
    std::string type;
    /// Empty in pushes and rejections.
    std::string requestId;
    /// Left unread until somebody who knows its type asks for it.
    Json::JsonTree data;
};

namespace ResponsePropertyKey {

inline constexpr std::string_view status = "status";
inline constexpr std::string_view type = "response_type";
inline constexpr std::string_view requestId = "request_id";
inline constexpr std::string_view data = "data";

} // namespace ResponsePropertyKey

} // namespace KorvelUtilities::Server
