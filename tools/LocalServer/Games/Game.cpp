/*
 * Holds the rules of one game in memory and converts it to and from its JSON record; storing and
 * sending happen elsewhere. A game waits while players Join, Configure and LeaveRoom, runs from
 * Start through Move and TimeOut, and ends when a move's public state says so or End is called.
 * The optional start and end times mark the stage, and the Require helpers test them. Operations
 * make their checks before they change a member, so a refused one leaves the game as it was. No
 * timer runs here: clocks are reckoned from turnStartTime_ when a move or a time-out report
 * arrives.
 */
#include "LocalServer/Games/Game.h"

#include "LocalServer/Wire/Nullable.h"
#include "LocalServer/Wire/Protocol.h"

#include <algorithm>

namespace LocalServer {
namespace {

constexpr int fewestPlayers = 2;
constexpr int mostPlayers = 5;
constexpr int perMoveTimer = 1;
/// A client's timer and card picks take a few dozen bytes. Every client that lists the game reads them, in an
/// answer that lists many games.
constexpr std::size_t maxChosenTextSize = 4 << 10;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Written anew from checked members, because every client that lists the game must be able to read it.
Json CheckedConfiguration(const Fields& given) {
    Json timer;
    // Without a timer the member stays null, and Start then hands out no clocks.
    if (const auto givenTimer = given.OptionalObject("timer")) {
        RefuseUnless(givenTimer->Integer("timer_type") == perMoveTimer, "only per-move timers are offered");
        timer = {
            {"timer_type", perMoveTimer}, {"data", givenTimer->Object("data").json()}, {"custom_parameters", nullptr}};
    }
    // A missing seat count becomes 0 and fails the range check, so hasFreeSeat can later read
    // max_players as a plain integer.
    const int seats = given.OptionalInteger("max_players").value_or(0);
    RefuseUnless(seats >= fewestPlayers && seats <= mostPlayers, "a game is for two to five players");
    Json checked = {{"timer", std::move(timer)},
                    {"max_players", seats},
                    {"min_players", OrNull(given.OptionalInteger("min_players"))},
                    {"previous_game_id", OrNull(given.OptionalText("previous_game_id"))},
                    {"private", given.Flag("private")},
                    {"game_mode", OrNull(given.OptionalText("game_mode"))},
                    {"private_code", nullptr},
                    {"config_by_player", Json::object()},
                    {"custom_parameters", nullptr}};
    // Measured in bytes on the finished copy, so 4096 passes and 4097 does not. The players' own
    // configurations are added later and have a limit of their own in Configure.
    RefuseUnless(checked.dump().size() <= maxChosenTextSize, "the configuration is too long");
    return checked;
}

} // namespace

Game::Game(std::string id, const std::string& hostId, const Fields& configuration, double now)
    : id_(std::move(id)), creator_(hostId), configuration_(CheckedConfiguration(configuration)), timeCreated_(now),
      playerIds_{hostId} {
    // Start reads the clock from the stored configuration, which holds the same timer data
    // unchanged, so checking it here is enough. The move time must be above zero but the reserve
    // may be zero: 30 and 0 pass, 0 and 60 do not.
    const auto clock = FullClockOf(configuration);
    RefuseUnless(!clock || (clock->secondsLeft > 0 && clock->reserveSecondsLeft >= 0), "the timer leaves no time");
}

// The keys must match those that RecordWith writes, because at() throws on a missing one. Renaming
// a key in both places still leaves records that are already stored unreadable.
Game::Game(const Json& fullRecord)
    : id_(fullRecord.at("game_id").get<std::string>()), creator_(fullRecord.at("creator").get<std::string>()),
      configuration_(fullRecord.at("configuration")),
      privateCode_(UnlessNull<std::string>(fullRecord.at("private_code"))),
      timeCreated_(fullRecord.at("time_created").get<double>()),
      timeStarted_(UnlessNull<double>(fullRecord.at("time_started"))),
      timeEnded_(UnlessNull<double>(fullRecord.at("time_ended"))),
      turnStartTime_(UnlessNull<double>(fullRecord.at("turn_start_time"))),
      playerIds_(Fields(fullRecord).Texts("player_ids")), playersLeft_(Fields(fullRecord).Texts("players_left_game")),
      publicState_(Fields(fullRecord).OptionalObject("public_game_state")) {
    for (const auto& [userId, state] : fullRecord.at("private_game_states").items()) {
        privateStates_.emplace(userId, Fields(state));
    }
    for (const auto& [userId, clock] : fullRecord.at("clock_states").items()) {
        clocks_[userId] = {Fields(clock).Number("seconds_left"), Fields(clock).Number("reserve_seconds_left")};
    }
}

Json Game::FullRecord() const {
    Json privateStates = Json::object();
    for (const auto& [userId, state] : privateStates_) {
        privateStates[userId] = state.ToJson();
    }
    return RecordWith(std::move(privateStates));
}

// A user without a private state, such as one who is looking for a game to join, gets an empty
// object and no refusal.
Json Game::RecordFor(const std::string& userId) const {
    Json privateStates = Json::object();
    if (const auto own = privateStates_.find(userId); own != privateStates_.end()) {
        privateStates[userId] = own->second.ToJson();
    }
    return RecordWith(std::move(privateStates));
}

bool Game::isPrivate() const {
    return Fields(configuration_).Flag("private");
}

// A started game has no free seat whatever its player count, so this also keeps latecomers out of
// Join.
bool Game::hasFreeSeat() const {
    return !hasStarted() && std::ssize(playerIds_) < Fields(configuration_).Integer("max_players");
}

bool Game::HasPlayer(const std::string& userId) const {
    return Contains(playerIds_, userId);
}

void Game::Join(const std::string& userId) {
    RefuseUnless(!HasPlayer(userId), "the caller is in the game already");
    RefuseUnless(hasFreeSeat(), "the game is full");
    playerIds_.push_back(userId);
}

// A second call replaces the player's earlier choice. The size limit is per player, so five
// players can add about 20 KB to the record.
void Game::Configure(const std::string& userId, const Json& playerConfig) {
    RequireWaitingWith(userId);
    RefuseUnless(playerConfig.dump().size() <= maxChosenTextSize, "the player's configuration is too long");
    configuration_["config_by_player"][userId] = playerConfig;
}

void Game::LeaveRoom(const std::string& userId) {
    RequireWaitingWith(userId);
    // Erasing keeps the order of the rest, so when the host leaves, the next in seat order becomes
    // the front and may start the game. creator_ still names the one who opened it.
    std::erase(playerIds_, userId);
    configuration_["config_by_player"].erase(userId);
}

void Game::Start(const std::string& userId, VersionedState initialState, double now) {
    RequireWaitingWith(userId);
    RefuseUnless(userId == playerIds_.front(), "only the host starts a game");
    RefuseUnless(!hasFreeSeat(), "a seat is still free");

    // The counters are reset whatever the client sent, so the first Move has to carry move index
    // 1.
    initialState.moveIndex = 0;
    initialState.actionIndex = 0;
    const auto fullClock = FullClockOf(Fields(configuration_));
    // Everybody begins with a copy of the same state. The entry made here for each player is what
    // lets UpdatePrivateState use at() without a check. The public state takes the original
    // afterwards, because moving it earlier would leave nothing to copy.
    for (const std::string& playerId : playerIds_) {
        privateStates_.emplace(playerId, initialState);
        if (fullClock) {
            clocks_.emplace(playerId, *fullClock);
        }
    }
    publicState_ = std::move(initialState);
    timeStarted_ = now;
    turnStartTime_ = now;
}

void Game::Move(const std::string& userId, VersionedState publicState, std::optional<VersionedState> privateState,
                double now) {
    RequireRunningWith(userId);
    // Moves must arrive one by one: with the public state at move 7, only move 8 with action index
    // 0 is taken. A repeated or late message is therefore refused and cannot overwrite newer play.
    RefuseUnless(publicState.moveIndex == publicState_->moveIndex + 1 && publicState.actionIndex == 0,
                 "that is not the next move");
    if (privateState) {
        // A player who has left or timed out cannot make a move of their own, even while the
        // public state still has them on turn. The game then goes on through a move without a
        // private state.
        RefuseUnless(userId == publicState_->playerOnTurn() && !HasLeft(userId), "it is not the caller's turn");
        privateStates_.insert_or_assign(userId, std::move(*privateState));
    }
    // This has to come before the new public state is stored, because ChargeTurn finds the player
    // to charge in the old one.
    ChargeTurn(now);
    publicState_ = std::move(publicState);
    if (publicState_->isEnded()) {
        End(now);
    }
}

void Game::UpdatePrivateState(const std::string& userId, VersionedState privateState) {
    RequireStartedWith(userId);
    VersionedState& stored = privateStates_.at(userId);
    // A private state may lag behind the public one but may not go back. With the stored one at
    // move 3 and the public one at move 5, moves 3, 4 and 5 are accepted.
    RefuseUnless(privateState.moveIndex >= stored.moveIndex && privateState.moveIndex <= publicState_->moveIndex,
                 "the private state belongs to another move");
    stored = std::move(privateState);
}

void Game::TimeOut(const std::string& reporterId, const std::string& playerId, double now) {
    RequireRunningWith(reporterId);
    RefuseUnless(playerId == publicState_->playerOnTurn() && !HasLeft(playerId), "that player is not on turn");
    const auto clock = clocks_.find(playerId);
    // The stored clock is the one from the start of the turn, so the whole elapsed time is held
    // against it. With 30 seconds a move and 60 in reserve, a report counts from 90 seconds on.
    // Without a timer there is no clock, and the report is refused.
    RefuseUnless(clock != clocks_.end() &&
                     now - *turnStartTime_ >= clock->second.secondsLeft + clock->second.reserveSecondsLeft,
                 "that player has time left");
    // The player keeps their seat in playerIds_ and is only marked as gone, which makes a second
    // report of the same time-out fail the check above.
    playersLeft_.push_back(playerId);
}

// A player who timed out is on the list already and is not added twice. After the end the call is
// still accepted but changes nothing.
void Game::Abandon(const std::string& userId) {
    RequireStartedWith(userId);
    // The others' results depend on who stayed to the end, so the list closes with the game.
    if (!hasEnded() && !HasLeft(userId)) {
        playersLeft_.push_back(userId);
    }
}

void Game::End(double now) {
    timeEnded_ = timeEnded_.value_or(now);
}

void Game::RequireStartedWith(const std::string& userId) const {
    RefuseUnless(HasPlayer(userId), "the caller is not in the game");
    RefuseUnless(hasStarted(), "the game has not started");
}

std::optional<Game::Clock> Game::FullClockOf(const Fields& configuration) {
    const auto timer = configuration.OptionalObject("timer");
    if (!timer) {
        return std::nullopt;
    }
    const Fields data = timer->Object("data");
    return Clock{data.Number("seconds_per_move"), data.Number("total_reserve_seconds")};
}

Json Game::RecordWith(Json privateStates) const {
    Json clocks = Json::object();
    for (const auto& [userId, clock] : clocks_) {
        clocks[userId] = {{"seconds_left", clock.secondsLeft}, {"reserve_seconds_left", clock.reserveSecondsLeft}};
    }
    return {{"game_id", id_},
            {"creator", creator_},
            {"configuration", configuration_},
            {"private_code", OrNull(privateCode_)},
            {"time_created", timeCreated_},
            {"time_started", OrNull(timeStarted_)},
            {"time_ended", OrNull(timeEnded_)},
            {"player_ids", playerIds_},
            {"turn_start_time", OrNull(turnStartTime_)},
            {"clock_states", std::move(clocks)},
            {"players_left_game", playersLeft_},
            {"public_game_state", publicState_ ? publicState_->ToJson() : Json()},
            {"private_game_states", std::move(privateStates)}};
}

bool Game::HasLeft(const std::string& userId) const {
    return Contains(playersLeft_, userId);
}

void Game::RequireWaitingWith(const std::string& userId) const {
    RefuseUnless(HasPlayer(userId), "the caller is not in the game");
    RefuseUnless(!hasStarted(), "the game has started");
}

void Game::RequireRunningWith(const std::string& userId) const {
    RequireStartedWith(userId);
    RefuseUnless(!hasEnded(), "the game has ended");
}

/// A stored clock always holds the whole move time: only the reserve carries over between turns.
void Game::ChargeTurn(double now) {
    if (const auto onTurn = clocks_.find(publicState_->playerOnTurn()); onTurn != clocks_.end()) {
        Clock& clock = onTurn->second;
        // Only time beyond the move time eats into the reserve. With 30 seconds a move and 60 in
        // reserve, a turn of 45 seconds overruns by 15 and leaves 45; a turn of 20 seconds leaves
        // all 60.
        const double overrun = std::max(0.0, now - *turnStartTime_ - clock.secondsLeft);
        clock.reserveSecondsLeft = std::max(0.0, clock.reserveSecondsLeft - overrun);
    }
    turnStartTime_ = now;
}

} // namespace LocalServer
