/*
 * Names the numeric codes that tell requests, incoming messages and statuses apart. Each family
 * has a struct of its own around a `std::string_view`, so the compiler keeps them separate
 * although their texts overlap. `ServerAccessPoint` passes a request type along with the data it
 * sends, and picks pushes out of the incoming stream by response type. The constants are `inline
 * constexpr` views of string literals, which live for the whole run, so copies of them are cheap
 * and cannot dangle.
 */
#pragma once

#include <string_view>

/// The codes of the server protocol. They are decimal numbers, but travel and compare as texts.
namespace KorvelUtilities::Server {

// A type of its own rather than a bare string, because the same text means different things in
// each direction: "1010" is `createOrJoinGame` as a request but `otherPlayerJoined` as a response.
// Handing a `RequestType` to something that expects a `ResponseType` does not compile.
struct RequestType {
    std::string_view code;
};

namespace RequestTypes {

inline constexpr RequestType init{"1000"};
inline constexpr RequestType pushToken{"1001"};

inline constexpr RequestType createOrJoinGame{"1010"};
inline constexpr RequestType createGame{"1011"};
inline constexpr RequestType joinGame{"1012"};
inline constexpr RequestType startGame{"1013"};
inline constexpr RequestType updatePlayerConfig{"1014"};
inline constexpr RequestType leaveMatchmaking{"1015"};
inline constexpr RequestType getJoinableGames{"1016"};

inline constexpr RequestType makeMove{"1020"};
inline constexpr RequestType updatePrivateState{"1021"};
inline constexpr RequestType leaveGame{"1022"};
inline constexpr RequestType timeout{"1023"};
inline constexpr RequestType completeActiveGame{"1024"};
inline constexpr RequestType recordPlayedLocalGame{"1025"};

inline constexpr RequestType userState{"1030"};
inline constexpr RequestType getUsernames{"1031"};
inline constexpr RequestType updateUsername{"1032"};
inline constexpr RequestType updateUserLanguage{"1033"};
inline constexpr RequestType resetLocalProgress{"1034"};
inline constexpr RequestType getUserProgress{"1035"};
inline constexpr RequestType getGameStates{"1036"};
inline constexpr RequestType unlockAchievements{"1037"};
inline constexpr RequestType leaderboard{"1040"};

inline constexpr RequestType sendRegisterUserVerificationCode{"1090"};
inline constexpr RequestType registerUser{"1091"};
inline constexpr RequestType logIn{"1092"};
inline constexpr RequestType logOut{"1093"};
inline constexpr RequestType changePassword{"1094"};
inline constexpr RequestType sendResetPasswordVerificationCode{"1095"};
inline constexpr RequestType resetPassword{"1096"};
inline constexpr RequestType deleteAccount{"1097"};

} // namespace RequestTypes

/// Tells pushes and rejections apart. An answer is recognised by its request id alone.
struct ResponseType {
    std::string_view code;
};

namespace ResponseTypes {

// These numbers do not follow the request codes: a move is "1020" in both lists, but leaving a
// game is "1022" as a request and "1021" as a push. Look a code up in the list for its own
// direction.
inline constexpr ResponseType init{"1000"};
inline constexpr ResponseType otherPlayerJoined{"1010"};
inline constexpr ResponseType otherPlayerStarted{"1011"};
inline constexpr ResponseType otherPlayerLeftMatchmaking{"1012"};
inline constexpr ResponseType otherPlayerUpdatedConfig{"1013"};
inline constexpr ResponseType otherPlayerOfferedRematch{"1014"};
inline constexpr ResponseType otherPlayerMadeMove{"1020"};
inline constexpr ResponseType otherPlayerLeftGame{"1021"};
inline constexpr ResponseType otherPlayerTimedOut{"1022"};
inline constexpr ResponseType processed{"5000"};
/// With an empty request id: the server refused a whole message, and the status says why.
inline constexpr ResponseType rejected{"9999"};

} // namespace ResponseTypes

// Scopes its known values as static members, so they read as `ResponseStatus::ok`. Since codes
// compare as texts, the spelling counts: "0" and "00" would be two different statuses.
struct ResponseStatus {
    std::string_view code;

    static const ResponseStatus ok;
    static const ResponseStatus error;
    static const ResponseStatus exception;
    /// The answer to a resent copy of a request that was handled before.
    static const ResponseStatus duplicate;
    static const ResponseStatus anotherDevice;
    static const ResponseStatus unhandledRequestType;
    static const ResponseStatus wrongVersion;
    static const ResponseStatus invalidMessage;
    static const ResponseStatus failed;
};

// Defined here and not in the struct, because a class is still incomplete inside its own body and
// cannot hold a `constexpr` member of its own type there. `inline` lets several source files
// include these definitions without clashing.
inline constexpr ResponseStatus ResponseStatus::ok{"0"};
inline constexpr ResponseStatus ResponseStatus::error{"1"};
inline constexpr ResponseStatus ResponseStatus::exception{"2"};
inline constexpr ResponseStatus ResponseStatus::duplicate{"100"};
inline constexpr ResponseStatus ResponseStatus::anotherDevice{"101"};
inline constexpr ResponseStatus ResponseStatus::unhandledRequestType{"102"};
inline constexpr ResponseStatus ResponseStatus::wrongVersion{"103"};
inline constexpr ResponseStatus ResponseStatus::invalidMessage{"104"};
inline constexpr ResponseStatus ResponseStatus::failed{"105"};

enum class DebugType { Production, Test, Development };

namespace ServerConstants {

inline constexpr std::string_view currentPlatformId = "1";

} // namespace ServerConstants

} // namespace KorvelUtilities::Server
