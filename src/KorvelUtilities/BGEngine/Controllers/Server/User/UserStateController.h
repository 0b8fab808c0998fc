#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/ResponseData.h"
#include "Platform/Streams/Subject.h"

namespace KorvelUtilities::BGEngine {

class ServerCache;

/// Everything that the server has told the app about the user, and the app's only copy of each active game's record.
/// There is no user state before a session's first init answer: readers then answer empty values, and writers, which
/// late answers may still reach, do nothing. An entry that an answer left out as unreadable is not known to be gone:
/// what is held for it stays as it was, and where its id could not be read, that answer takes away nothing held.
class UserStateController {
public:
    using Signal = Platform::Observable<Platform::Unit>;
    using Ids = std::vector<std::string>;

    explicit UserStateController(const ServerCache& serverCache) : serverCache_(serverCache) {}

    // The user

    void InitializeUser(const Server::InitResponseData& user);
    void UpdateUser(const Server::InitResponseData& user);
    void ClearUser();
    void UpdateUserInfo(const Server::APIUserInfo& userInfo);
    void UpdateUnlockedAchievements(const Ids& achievementIds, const Json::DroppedEntries& dropped = {});

    bool isUserInitialized() const { return userState_.has_value(); }

    /// With an account, as opposed to as the device's own user.
    bool isUserLoggedIn() const { return state().isLoggedIn; }
    std::string userId() const { return state().info.userId; }
    std::optional<std::string> username() const { return state().info.username; }
    std::string email() const { return state().info.email.value_or(""); }
    std::string displayName() const { return username().value_or(userId()); }
    Ids unlockedAchievements() const { return state().unlockedAchievements; }

    /// The id itself when no name is known.
    std::string DisplayNameForPlayer(const std::string& playerId) const;

    Signal userInitialized() const { return userInitialized_; }

    /// Also signals at the subscription when there is a user already.
    Signal userInitializedWithReplay() const;
    Signal userInfoUpdated() const { return userInfoUpdated_; }
    Signal unlockedAchievementsUpdated() const { return unlockedAchievementsUpdated_; }

    // The active online games

    /// A game that is held already is updated instead.
    void AddNewActiveOnlineGame(const Server::APIGameState& game);
    void UpdateActiveGame(const Server::APIGameState& game);
    void DeleteActiveGame(const std::string& gameId);

    std::vector<Server::APIGameState> activeOnlineGames() const;
    bool ContainsActiveOnlineGameWithId(const std::string& gameId) const;

    /// Logs an error and answers null for a game that is not active.
    std::shared_ptr<const Server::APIGameState> ActiveOnlineGameWithId(const std::string& gameId) const;

    Platform::Observable<std::string> gameAdded() const { return gameAdded_; }
    Platform::Observable<std::string> gameRemoved() const { return gameRemoved_; }
    Platform::Observable<std::string> gameUpdated() const { return gameUpdated_; }
    Signal activeGamesChanged() const;
    Signal UpdatedGameWithId(const std::string& gameId) const;
    Signal RemovedGameWithId(const std::string& gameId) const;

    // Progress

    void UpdateOnlineProgress(const Server::APIPlayerProgressData& onlineProgress);
    void UpdateLocalProgress(const Server::APIPlayerProgressData& localProgress, const std::string& profileId);

    Server::APIPlayerProgressData onlineProgress() const { return state().onlineProgress; }
    Server::APIPlayerProgressData LocalProgressForProfile(const std::string& profileId) const;
    Server::APIPlayerProgressData localProgressForActiveProfile() const;

    Ids topOnlineGameIds() const;
    Ids recentOnlineGameIds() const { return onlineProgress().recentGameIds; }
    Ids topLocalGameIdsForActiveProfile() const;
    Ids recentLocalGameIdsForActiveProfile() const { return localProgressForActiveProfile().recentGameIds; }

    /// The top games and then the recent ones, each once.
    Ids HistoricalOnlineGameIds() const;
    Ids HistoricalLocalGameIdsForProfile(const std::string& profileId) const;
    Ids HistoricalLocalGameIdsForActiveProfile() const;

    /// Whether a finished game may still be among the historical ones, so that its cached record is kept: the user's
    /// progress lists it, or it may be among the games that the progress left out. Always, without a user.
    bool MayReferToOnlineGame(const std::string& gameId) const;
    bool MayReferToLocalGameOfActiveProfile(const std::string& gameId) const;

    Signal userProgressUpdated() const { return userProgressUpdated_; }

private:
    struct UserState {
        bool isLoggedIn = false;
        Server::APIUserInfo info;
        Base::OrderedMap<std::string, std::shared_ptr<const Server::APIGameState>> activeOnlineGames;
        Server::APIPlayerProgressData onlineProgress;
        Base::OrderedMap<std::string, Server::APIPlayerProgressData> progressByLocalProfile;
        /// The profiles that the last init answer left out, of which those held before are still held.
        Json::DroppedEntries droppedLocalProfiles;
        Ids unlockedAchievements;
    };

    /// An empty one when there is no user.
    const UserState& state() const;
    void UpdateActiveOnlineGames(const std::vector<Server::APIGameState>& games,
                                 const Json::DroppedEntries& dropped = {});
    void UpdateLocalProfiles(const std::vector<Server::APILocalProfileState>& profiles,
                             const Json::DroppedEntries& dropped);

    const ServerCache& serverCache_;
    std::optional<UserState> userState_;
    Platform::Subject<> userInitialized_;
    Platform::Subject<> userInfoUpdated_;
    Platform::Subject<> userProgressUpdated_;
    Platform::Subject<> unlockedAchievementsUpdated_;
    Platform::Subject<std::string> gameAdded_;
    Platform::Subject<std::string> gameRemoved_;
    Platform::Subject<std::string> gameUpdated_;
};

} // namespace KorvelUtilities::BGEngine
