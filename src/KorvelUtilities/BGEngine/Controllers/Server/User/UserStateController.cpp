/*
 * Holds one optional user state, replaces parts of it from server answers and signals after the
 * new values are in place. Readers that need a default go through state(), which stands in an
 * empty state when there is no user. Where an answer left entries out as unreadable, the new list
 * is merged with the held one instead of simply replacing it. InitializeUser starts from a blank
 * state and UpdateUser refreshes the present one, while ClearUser removes the games one by one
 * before the state goes. Game records are immutable and shared, so an update swaps the pointer and
 * leaves a reader's older record as it was.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerCache.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsData.h"
#include "KorvelUtilities/Base/Collections/DictionaryExtensions.h"
#include "KorvelUtilities/Base/Collections/Distinct.h"
#include "KorvelUtilities/Logging/KVLog.h"

namespace KorvelUtilities::BGEngine {

using Logging::KVLog;
using Server::APIGameState;
using Server::APIPlayerProgressData;
using Ids = UserStateController::Ids;
using Signal = UserStateController::Signal;

namespace {

Ids TopGameIds(const APIPlayerProgressData& progress) {
    Ids gameIds;
    for (const auto& game : progress.topGamesInfo) {
        gameIds.push_back(game.gameId);
    }
    return gameIds;
}

// Top games a, b and recent games b, c give a, b, c.
Ids HistoricalGameIds(const APIPlayerProgressData& progress) {
    Ids gameIds = TopGameIds(progress);
    gameIds.insert(gameIds.end(), progress.recentGameIds.begin(), progress.recentGameIds.end());
    return Base::Distinct(gameIds);
}

// True in doubt: an id that is not listed still counts when it may be one of the entries that
// could not be read.
bool MayReferTo(const APIPlayerProgressData& progress, const std::string& gameId) {
    return progress.droppedGames.MayInclude(gameId) || std::ranges::count(HistoricalGameIds(progress), gameId) > 0;
}

/// `news` in the place of `held`, and the held ids that may be among those left out of `news`.
Ids KeepingDropped(const Ids& held, Ids news, const Json::DroppedEntries& dropped) {
    // With a, b, c held, a, d as news and only b possibly dropped, the result is a, d, b: b is
    // appended after the news, and c is gone.
    for (const auto& id : held) {
        if (dropped.MayInclude(id) && std::ranges::count(news, id) == 0) {
            news.push_back(id);
        }
    }
    return news;
}

// The id is copied into the filter because the stream outlives the call.
Signal ForGame(const Platform::Observable<std::string>& gameIds, const std::string& gameId) {
    return gameIds.Where([gameId](const std::string& id) { return id == gameId; }).AsUnit();
}

} // namespace

void UserStateController::InitializeUser(const Server::InitResponseData& user) {
    // The blank state comes first so that nothing held for an earlier user is merged into the new
    // one by the rules for dropped entries. It replaces held games without removal signals;
    // ClearUser is the path that gives those.
    userState_ = UserState();
    UpdateUser(user);
    // Comes last, so that subscribers find the whole answer in place. The narrower signals from
    // UpdateUser have gone out before it.
    userInitialized_.OnNext();
}

void UserStateController::UpdateUser(const Server::InitResponseData& user) {
    UpdateUnlockedAchievements(user.unlockedAchievements, user.droppedAchievements);
    UpdateUserInfo({user.userId, user.language, user.username, user.email, user.rating});
    UpdateActiveOnlineGames(user.activeOnlineGames, user.droppedGames);
    // The calls above check for a user themselves, but the lines below use userState_ directly.
    // The check stands after those calls because their signals run subscribers, which may clear
    // the user.
    if (!userState_) {
        return;
    }
    userState_->isLoggedIn = user.isUserLoggedIn;
    userState_->onlineProgress = user.onlineProgress;
    UpdateLocalProfiles(user.localProfiles, user.droppedProfiles);
    // One signal covers both the online and the local progress, so it waits until both are stored.
    userProgressUpdated_.OnNext();
}

void UserStateController::UpdateLocalProfiles(const std::vector<Server::APILocalProfileState>& profiles,
                                              const Json::DroppedEntries& dropped) {
    // With p1, p2, p3 held, p1 in the answer and only p2 possibly dropped, p1 gets the new
    // progress, p2 keeps the old one and p3 goes.
    auto held = std::move(userState_->progressByLocalProfile);
    // A moved-from map need not be empty, so it is cleared before it is filled again.
    userState_->progressByLocalProfile.clear();
    for (const auto& profile : profiles) {
        userState_->progressByLocalProfile.emplace(profile.profileId, profile.progress);
    }
    for (auto& [profileId, progress] : held) {
        if (dropped.MayInclude(profileId) && !userState_->progressByLocalProfile.contains(profileId)) {
            userState_->progressByLocalProfile.emplace(profileId, std::move(progress));
        }
    }
    // Kept for MayReferToLocalGameOfActiveProfile, which must tell a profile that was left out
    // from one that does not exist.
    userState_->droppedLocalProfiles = dropped;
}

void UserStateController::ClearUser() {
    // The empty list sends each held game through DeleteActiveGame, so that subscribers hear of
    // each removal. This must happen while the state still exists.
    UpdateActiveOnlineGames({});
    userState_.reset();
}

void UserStateController::UpdateUserInfo(const Server::APIUserInfo& userInfo) {
    if (userState_) {
        userState_->info = userInfo;
        userInfoUpdated_.OnNext();
    }
}

void UserStateController::UpdateUnlockedAchievements(const Ids& achievementIds, const Json::DroppedEntries& dropped) {
    if (userState_) {
        userState_->unlockedAchievements = KeepingDropped(userState_->unlockedAchievements, achievementIds, dropped);
        unlockedAchievementsUpdated_.OnNext();
    }
}

std::string UserStateController::DisplayNameForPlayer(const std::string& playerId) const {
    if (!userState_) {
        return playerId;
    }
    // The user's own name comes from the user state and other names from the cache. An empty name
    // counts as unknown.
    const auto name = playerId == userId() ? username() : Base::TryGetValue(serverCache_.cachedUsernames(), playerId);
    return name && !name->empty() ? *name : playerId;
}

Signal UserStateController::userInitializedWithReplay() const {
    // Defer puts the question off until someone subscribes. A stream that was obtained before the
    // user arrived therefore still replays if it is subscribed to afterwards.
    return Signal::Defer(
        [this] { return isUserInitialized() ? userInitialized().StartWith(Platform::unit) : userInitialized(); });
}

void UserStateController::AddNewActiveOnlineGame(const APIGameState& game) {
    // A held game takes the update path and so raises gameUpdated_, not gameAdded_.
    if (ContainsActiveOnlineGameWithId(game.gameId)) {
        UpdateActiveGame(game);
    } else if (userState_) {
        userState_->activeOnlineGames.emplace(game.gameId, std::make_shared<const APIGameState>(game));
        gameAdded_.OnNext(game.gameId);
    }
}

void UserStateController::UpdateActiveGame(const APIGameState& game) {
    if (ContainsActiveOnlineGameWithId(game.gameId)) {
        // A new record replaces the pointer, so whoever holds the old one from
        // ActiveOnlineGameWithId keeps an unchanged snapshot and has to ask again for the new one.
        userState_->activeOnlineGames.at(game.gameId) = std::make_shared<const APIGameState>(game);
        gameUpdated_.OnNext(game.gameId);
    } else if (userState_) {
        KVLog::LogError("ActiveGameDoesntExist",
                        "Trying to update user's game, but the game doesn't exist. gameId: " + game.gameId);
    }
}

void UserStateController::DeleteActiveGame(const std::string& gameId) {
    if (ContainsActiveOnlineGameWithId(gameId)) {
        // The caller's id may lie inside the record that goes.
        std::string removedId = gameId;
        // Erased before the signal, so that subscribers no longer find the game.
        userState_->activeOnlineGames.erase(removedId);
        gameRemoved_.OnNext(std::move(removedId));
    } else if (userState_) {
        KVLog::LogError("ActiveGameDoesntExist",
                        "Trying to delete game from user's games, but the game doesn't exist. gameId: " + gameId);
    }
}

void UserStateController::UpdateActiveOnlineGames(const std::vector<APIGameState>& games,
                                                  const Json::DroppedEntries& dropped) {
    // Games are removed first, then added, then updated. With g1, g2, g3 held, g2, g4 in the
    // answer and only g3 possibly dropped, g1 is deleted, g3 stays untouched, g4 is added and g2
    // is updated. The list is gathered before the additions so that a new game is not reported as
    // updated too. Its pointers lead into the caller's vector.
    std::vector<const APIGameState*> staying;
    for (const auto& gameId : state().activeOnlineGames.keys()) {
        if (const auto game = std::ranges::find(games, gameId, &APIGameState::gameId); game != games.end()) {
            staying.push_back(&*game);
        } else if (!dropped.MayInclude(gameId)) {
            DeleteActiveGame(gameId);
        }
    }
    for (const auto& game : games) {
        if (!ContainsActiveOnlineGameWithId(game.gameId)) {
            AddNewActiveOnlineGame(game);
        }
    }
    for (const auto* game : staying) {
        UpdateActiveGame(*game);
    }
}

// Copies each record, whereas ActiveOnlineGameWithId shares the held one.
std::vector<APIGameState> UserStateController::activeOnlineGames() const {
    std::vector<APIGameState> games;
    for (const auto& [gameId, game] : state().activeOnlineGames) {
        games.push_back(*game);
    }
    return games;
}

bool UserStateController::ContainsActiveOnlineGameWithId(const std::string& gameId) const {
    return state().activeOnlineGames.contains(gameId);
}

std::shared_ptr<const APIGameState> UserStateController::ActiveOnlineGameWithId(const std::string& gameId) const {
    auto game = Base::TryGetValueOrDefault(state().activeOnlineGames, gameId, nullptr);
    if (!game) {
        KVLog::LogError("ActiveOnlineGameDoesntExist",
                        "Trying to get game from user's games, but the game doesn't exist. gameId: " + gameId);
    }
    return game;
}

Signal UserStateController::activeGamesChanged() const {
    // Tells of changes to the set of games; an update of a held game does not count.
    return gameAdded_.MergeWith(gameRemoved_).AsUnit();
}

Signal UserStateController::UpdatedGameWithId(const std::string& gameId) const {
    return ForGame(gameUpdated_, gameId);
}

Signal UserStateController::RemovedGameWithId(const std::string& gameId) const {
    return ForGame(gameRemoved_, gameId);
}

void UserStateController::UpdateOnlineProgress(const APIPlayerProgressData& onlineProgress) {
    if (userState_) {
        userState_->onlineProgress = onlineProgress;
        userProgressUpdated_.OnNext();
    }
}

void UserStateController::UpdateLocalProgress(const APIPlayerProgressData& localProgress,
                                              const std::string& profileId) {
    if (userState_) {
        // Also takes in a profile that was not held before.
        userState_->progressByLocalProfile.insert_or_assign(profileId, localProgress);
        userProgressUpdated_.OnNext();
    }
}

APIPlayerProgressData UserStateController::LocalProgressForProfile(const std::string& profileId) const {
    return Base::TryGetValueOrDefault(state().progressByLocalProfile, profileId, {});
}

APIPlayerProgressData UserStateController::localProgressForActiveProfile() const {
    // The active profile is read at each call, so the answer follows a switch of profile.
    return LocalProgressForProfile(SettingsData::activePlayerProfileId);
}

Ids UserStateController::topOnlineGameIds() const {
    return TopGameIds(onlineProgress());
}

Ids UserStateController::topLocalGameIdsForActiveProfile() const {
    return TopGameIds(localProgressForActiveProfile());
}

Ids UserStateController::HistoricalOnlineGameIds() const {
    return HistoricalGameIds(onlineProgress());
}

Ids UserStateController::HistoricalLocalGameIdsForProfile(const std::string& profileId) const {
    return HistoricalGameIds(LocalProgressForProfile(profileId));
}

Ids UserStateController::HistoricalLocalGameIdsForActiveProfile() const {
    return HistoricalLocalGameIdsForProfile(SettingsData::activePlayerProfileId);
}

bool UserStateController::MayReferToOnlineGame(const std::string& gameId) const {
    return !userState_ || MayReferTo(userState_->onlineProgress, gameId);
}

bool UserStateController::MayReferToLocalGameOfActiveProfile(const std::string& gameId) const {
    // Read once, so that all the tests below concern the same profile. Once UpdateLocalProgress
    // has stored progress for it, the last case no longer applies and that progress alone decides.
    const std::string profileId = SettingsData::activePlayerProfileId;
    // A profile that was left out and not held before has no progress to keep, and so refers to any game.
    return !userState_ || MayReferTo(LocalProgressForProfile(profileId), gameId) ||
           (!userState_->progressByLocalProfile.contains(profileId) &&
            userState_->droppedLocalProfiles.MayInclude(profileId));
}

const UserStateController::UserState& UserStateController::state() const {
    // Static, because the method returns a reference that has to outlive the call. A reference
    // into the real state ends with ClearUser or the next InitializeUser.
    static const UserState nobody;
    return userState_ ? *userState_ : nobody;
}

} // namespace KorvelUtilities::BGEngine
