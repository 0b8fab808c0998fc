/*
 * Forward-declares engine types and lifts their names into the global namespace, so that headers
 * can mention them without pulling in the engine's own headers. Each using-declaration needs its
 * name declared first, so a new name takes an entry in both parts. The empty APIExtensions
 * namespace is there for the same reason: a namespace alias can only refer to a namespace that has
 * already been declared.
 */
#pragma once

// The board-game engine's names that the game uses as its own. This only declares them: include what you use.

namespace KorvelUtilities::Server {
// These types are incomplete here. A header may use them in references, pointers and function
// declarations, but code that creates one, reads a member or takes its size needs the full
// definition.
struct APIClockState;
struct APIGameState;
struct APIMatchmakingConfiguration;
struct APIPlayerProgressData;
struct APIProgressIncrementData;
} // namespace KorvelUtilities::Server

namespace KorvelUtilities::BGEngine {

class Game;
class GameControlInfoSource;
class GameRepository;
class GameRepositoryController;
class GameStateFormatter;
class LocalGame;
class OnlineGame;
class OnlineGameInfo;
class OnlineLobby;
class ProgressCollector;
class ServerDependencies;
class UserAuthenticator;
class UserInfoUpdater;
class UserStateController;
struct JoinGameResult;
struct LocalGameData;
struct LocalGameInfo;
struct MergeInfo;
struct PlayerId;
struct PlayerProfile;
struct TimerSetting;
// An enum class declared without an underlying type uses int, so these are complete enough to pass
// by value. The definition must keep int as well, or the two declarations conflict; the
// enumerators are known only where the definition is included.
enum class AIDifficulty;
enum class GameType;
enum class MergeResultType;
enum class PlayerType;
enum class RequestResultType;
enum class TimerUnitType;

namespace APIExtensions {}

} // namespace KorvelUtilities::BGEngine

namespace APIExtensions = KorvelUtilities::BGEngine::APIExtensions;

using KorvelUtilities::BGEngine::AIDifficulty;
using KorvelUtilities::BGEngine::Game;
using KorvelUtilities::BGEngine::GameControlInfoSource;
using KorvelUtilities::BGEngine::GameRepository;
using KorvelUtilities::BGEngine::GameRepositoryController;
using KorvelUtilities::BGEngine::GameStateFormatter;
using KorvelUtilities::BGEngine::GameType;
using KorvelUtilities::BGEngine::JoinGameResult;
using KorvelUtilities::BGEngine::LocalGame;
using KorvelUtilities::BGEngine::LocalGameData;
using KorvelUtilities::BGEngine::LocalGameInfo;
using KorvelUtilities::BGEngine::MergeInfo;
using KorvelUtilities::BGEngine::MergeResultType;
using KorvelUtilities::BGEngine::OnlineGame;
using KorvelUtilities::BGEngine::OnlineGameInfo;
using KorvelUtilities::BGEngine::OnlineLobby;
using KorvelUtilities::BGEngine::PlayerId;
using KorvelUtilities::BGEngine::PlayerProfile;
using KorvelUtilities::BGEngine::PlayerType;
using KorvelUtilities::BGEngine::ProgressCollector;
using KorvelUtilities::BGEngine::RequestResultType;
using KorvelUtilities::BGEngine::ServerDependencies;
using KorvelUtilities::BGEngine::TimerSetting;
using KorvelUtilities::BGEngine::TimerUnitType;
using KorvelUtilities::BGEngine::UserAuthenticator;
using KorvelUtilities::BGEngine::UserInfoUpdater;
using KorvelUtilities::BGEngine::UserStateController;
using KorvelUtilities::Server::APIClockState;
using KorvelUtilities::Server::APIGameState;
using KorvelUtilities::Server::APIMatchmakingConfiguration;
using KorvelUtilities::Server::APIPlayerProgressData;
using KorvelUtilities::Server::APIProgressIncrementData;
