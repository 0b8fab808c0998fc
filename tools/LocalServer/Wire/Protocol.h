#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace LocalServer {

inline constexpr std::string_view endpointPath = "/varnel/1.0/server";

namespace Status {
inline constexpr std::string_view ok = "0";
/// For a whole message that the server has no room for now: its client sends it again.
inline constexpr std::string_view busy = "1";
inline constexpr std::string_view internalError = "2";
inline constexpr std::string_view duplicate = "100";
inline constexpr std::string_view anotherDevice = "101";
inline constexpr std::string_view unknownRequest = "102";
inline constexpr std::string_view wrongVersion = "103";
inline constexpr std::string_view malformed = "104";
inline constexpr std::string_view refused = "105";
} // namespace Status

namespace ResponseType {
inline constexpr std::string_view playerJoined = "1010";
inline constexpr std::string_view gameStarted = "1011";
inline constexpr std::string_view playerLeftRoom = "1012";
inline constexpr std::string_view playerConfigured = "1013";
inline constexpr std::string_view moveMade = "1020";
inline constexpr std::string_view playerAbandoned = "1021";
inline constexpr std::string_view playerTimedOut = "1022";
inline constexpr std::string_view answer = "5000";
inline constexpr std::string_view rejection = "9999";
} // namespace ResponseType

/// Fails one request, or a whole message when its header is at fault.
/// The reason goes to the log, so it never quotes what the client sent.
class Failure : public std::runtime_error {
public:
    Failure(std::string_view status, const std::string& reason) : std::runtime_error(reason), status_(status) {}

    const std::string& status() const { return status_; }

private:
    std::string status_;
};

inline void RefuseUnless(bool condition, const char* reason) {
    if (!condition) {
        throw Failure(Status::refused, reason);
    }
}

} // namespace LocalServer
