#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/ResponseData.h"
#include "KorvelUtilities/BGEngine/Model/RequestResultType.h"
#include "Platform/Streams/Observable.h"

namespace KorvelUtilities::Server {
class ServerAccessPoint;
}

namespace KorvelUtilities::BGEngine {

class ServerCache;
class UserStateController;

/// Sends the requests that change or complete the user state. Each goes out at once, and only while there is a user;
/// a refusal changes nothing.
class UserInfoUpdater {
public:
    UserInfoUpdater(ServerCache& serverCache, UserStateController& userStateController,
                    Server::ServerAccessPoint& serverAccessPoint);

    /// The stream tells whether the server took the name. The request does not wait for a subscriber.
    Platform::Observable<RequestResultType> ChangeUsername(const std::string& newUsername);
    void ChangeLanguage(const std::string& languageCode);
    void FetchUserInfo();

    void RecordPlayedLocalGame(const std::string& gameId, const Json::JsonTree& gameData,
                               const Json::JsonTree& localProgressIncrement, const std::string& profileId);
    void ResetLocalProgress(const std::string& profileId);
    void UnlockAchievements(const std::vector<std::string>& achievementsToUnlock);

    void FetchUsernames(const std::vector<std::string>& playerIds);
    void FetchUsernamesOfPlayersIn(const std::vector<Server::APIGameState>& games);
    void FetchAllUsernamesInActiveAndCachedGames();

    /// Brings the user's best and recent games into the cache.
    void FetchGameStatesForHistoricalGames();
    void FetchGameStatesWhenProgressIsUpdated();

private:
    struct HistoryFetch;

    template <class Answer, class ApplyAnswer>
    void Send(const Platform::Observable<Answer>& request, ApplyAnswer applyAnswer);
    void SendForUserInfo(const Platform::Observable<Server::UserInfoResponseData>& request);
    void SendForLocalProgress(const Platform::Observable<Server::LocalProgressResponseData>& request,
                              const std::string& profileId);
    void FetchNextBatch(const std::shared_ptr<HistoryFetch>& fetch);

    ServerCache& serverCache_;
    UserStateController& userStateController_;
    Server::ServerAccessPoint& serverAccessPoint_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
