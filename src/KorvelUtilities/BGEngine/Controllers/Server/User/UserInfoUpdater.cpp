/*
 * Turns calls about the user into server requests and writes the answers into the user state or
 * the cache. Requests other than the name change pass through Send, which subscribes only while
 * there is a user and checks again when the answer comes. History is fetched as a chain: the ids
 * in the user's progress, less the cached ones, are asked for batch by batch, and the collected
 * games go to the cache together at the end. The subscriptions are kept in disposables_, and their
 * callbacks use this object and the controllers it refers to.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserInfoUpdater.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/API/ServerAccessPoint.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerCache.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/RequestResult.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"
#include "KorvelUtilities/Base/Collections/Distinct.h"

namespace KorvelUtilities::BGEngine {

using Platform::Observable;
using Ids = std::vector<std::string>;

namespace {

// The ceiling for one request. It is signed because std::min in TakeBatch needs it to have the
// same type as the result of std::ssize.
constexpr std::ptrdiff_t gamesPerRequest = 10;
constexpr double historyFetchDelaySeconds = 0.2;

// Works on its own copy of the ids and keeps their order.
Ids NotAmong(Ids gameIds, const auto& cachedGames) {
    std::erase_if(gameIds, [&](const std::string& gameId) { return cachedGames.contains(gameId); });
    return gameIds;
}

Ids PlayerIdsIn(const std::vector<Server::APIGameState>& games) {
    Ids playerIds;
    for (const auto& game : games) {
        std::ranges::copy(game.playersIds, std::back_inserter(playerIds));
    }
    return playerIds;
}

// Moves ids from the front of the caller's list into the result. A list of 23 ids gives batches of
// 10, 10 and 3, and then an empty one, which FetchNextBatch reads as the end.
Ids TakeBatch(Ids& gameIds) {
    const auto end = gameIds.begin() + std::min(gamesPerRequest, std::ssize(gameIds));
    Ids batch(gameIds.begin(), end);
    gameIds.erase(gameIds.begin(), end);
    return batch;
}

} // namespace

/// The games that one fetch still has to ask for, and those it has got.
struct UserInfoUpdater::HistoryFetch {
    // Drained before the local ids are touched.
    Ids missingOnlineIds;
    Ids missingLocalIds;
    Server::GetGameStatesResponseData received;
};

UserInfoUpdater::UserInfoUpdater(ServerCache& serverCache, UserStateController& userStateController,
                                 Server::ServerAccessPoint& serverAccessPoint)
    : serverCache_(serverCache), userStateController_(userStateController), serverAccessPoint_(serverAccessPoint) {}

template <class Answer, class ApplyAnswer>
void UserInfoUpdater::Send(const Observable<Answer>& request, ApplyAnswer applyAnswer) {
    // Used twice: before subscribing, and again for the answer, because the user may have been
    // cleared while the request was under way.
    const auto hasUser = [this] { return userStateController_.isUserInitialized(); };
    if (hasUser()) {
        request.Where(hasUser).Subscribe(disposables_, std::move(applyAnswer), IgnoreError);
    }
}

void UserInfoUpdater::SendForUserInfo(const Observable<Server::UserInfoResponseData>& request) {
    Send(request,
         [this](const Server::UserInfoResponseData& answer) { userStateController_.UpdateUserInfo(answer.userInfo); });
}

void UserInfoUpdater::SendForLocalProgress(const Observable<Server::LocalProgressResponseData>& request,
                                           const std::string& profileId) {
    // The id is captured by copy because the answer comes after the call has returned. The
    // progress is stored under the profile that the request was made for, even if another one is
    // active by then.
    Send(request, [this, profileId](const Server::LocalProgressResponseData& answer) {
        userStateController_.UpdateLocalProgress(answer.newLocalProgress, profileId);
    });
}

Observable<RequestResultType> UserInfoUpdater::ChangeUsername(const std::string& newUsername) {
    if (!userStateController_.isUserInitialized()) {
        return FailedRequest();
    }
    // The replay keeps an outcome that arrives before the caller subscribes, and the shared
    // pointer in the callback keeps the subject alive after this method has returned.
    const auto result = std::make_shared<Platform::ReplaySubject<RequestResultType>>();
    RequestResult(
        serverAccessPoint_.SendUpdateUsernameRequest(newUsername), disposables_,
        [this](const Server::UserInfoResponseData& answer) { userStateController_.UpdateUserInfo(answer.userInfo); })
        .Subscribe(disposables_, [result](RequestResultType type) { result->OnNext(type); });
    return result->First();
}

void UserInfoUpdater::ChangeLanguage(const std::string& languageCode) {
    SendForUserInfo(serverAccessPoint_.SendUpdateUserLanguageRequest(languageCode));
}

void UserInfoUpdater::FetchUserInfo() {
    SendForUserInfo(serverAccessPoint_.SendUserInfoRequest(userStateController_.userId()));
}

void UserInfoUpdater::RecordPlayedLocalGame(const std::string& gameId, const Json::JsonTree& gameData,
                                            const Json::JsonTree& localProgressIncrement,
                                            const std::string& profileId) {
    SendForLocalProgress(
        serverAccessPoint_.SendRecordPlayedLocalGameRequest(gameId, gameData, localProgressIncrement, profileId),
        profileId);
}

void UserInfoUpdater::ResetLocalProgress(const std::string& profileId) {
    SendForLocalProgress(serverAccessPoint_.SendResetLocalProgressRequest(profileId), profileId);
}

void UserInfoUpdater::UnlockAchievements(const Ids& achievementsToUnlock) {
    if (!achievementsToUnlock.empty()) {
        Send(serverAccessPoint_.SendUnlockAchievementsRequest(achievementsToUnlock),
             [this](const Server::UnlockAchievementsResponseData& answer) {
                 // The dropped entries go along so that held achievements which the answer could
                 // not show are not taken for lost.
                 userStateController_.UpdateUnlockedAchievements(answer.unlockedAchievements,
                                                                 answer.droppedAchievements);
             });
    }
}

void UserInfoUpdater::FetchUsernames(const Ids& playerIds) {
    if (!playerIds.empty()) {
        Send(serverAccessPoint_.SendGetUsernamesRequest(playerIds),
             [this](const Server::GetUsernamesResponseData& answer) { serverCache_.CacheUsernames(answer.usernames); });
    }
}

void UserInfoUpdater::FetchUsernamesOfPlayersIn(const std::vector<Server::APIGameState>& games) {
    FetchUsernames(Base::Distinct(PlayerIdsIn(games)));
}

// A player may sit in several games. Active games with players a, b and b, c give a, b, b, c, and
// Distinct leaves each id once for the request.
void UserInfoUpdater::FetchAllUsernamesInActiveAndCachedGames() {
    Ids playerIds = PlayerIdsIn(userStateController_.activeOnlineGames());
    std::ranges::copy(serverCache_.playerIdsInCachedHistoricalOnlineGames(), std::back_inserter(playerIds));
    FetchUsernames(Base::Distinct(playerIds));
}

void UserInfoUpdater::FetchGameStatesWhenProgressIsUpdated() {
    // Each initialization of a user switches to a fresh progress stream. StartWith makes the
    // initialization itself count as a first signal, so the fetch does not have to wait for a
    // change of progress. Throttle keeps a burst of signals from starting a fetch for each of
    // them.
    userStateController_.userInitializedWithReplay()
        .SelectLatest([this] { return userStateController_.userProgressUpdated().StartWith(Platform::unit); })
        .Throttle(historyFetchDelaySeconds)
        .Subscribe(disposables_, [this] { FetchGameStatesForHistoricalGames(); });
}

void UserInfoUpdater::FetchGameStatesForHistoricalGames() {
    if (!userStateController_.isUserInitialized()) {
        return;
    }
    // Shared, because the callbacks carry it from one batch to the next after this method has
    // returned. Each call starts a fetch of its own.
    const auto fetch = std::make_shared<HistoryFetch>();
    fetch->missingOnlineIds =
        NotAmong(userStateController_.HistoricalOnlineGameIds(), serverCache_.cachedHistoricalOnlineGameStates());
    fetch->missingLocalIds = NotAmong(userStateController_.HistoricalLocalGameIdsForActiveProfile(),
                                      serverCache_.cachedHistoricalLocalGameStates());
    FetchNextBatch(fetch);
}

void UserInfoUpdater::FetchNextBatch(const std::shared_ptr<HistoryFetch>& fetch) {
    // A request carries online ids or local ids, not both. With 12 online and 3 local ids missing,
    // the requests hold 10 online, 2 online and 3 local ids, and the fourth call finds both lists
    // empty and finishes.
    const Ids onlineIds = TakeBatch(fetch->missingOnlineIds);
    const Ids localIds = onlineIds.empty() ? TakeBatch(fetch->missingLocalIds) : Ids();
    if (onlineIds.empty() && localIds.empty()) {
        // Reached at once when nothing was missing. A failed batch ends the chain before this
        // point, so nothing from that fetch is cached and its ids can be asked for again by a
        // later one.
        serverCache_.CacheGameStates(fetch->received.onlineGameStates, fetch->received.localGameStates);
        return;
    }
    Send(serverAccessPoint_.SendGetGameStatesRequest(localIds, onlineIds),
         [this, fetch](const Server::GetGameStatesResponseData& answer) {
             std::ranges::copy(answer.onlineGameStates, std::back_inserter(fetch->received.onlineGameStates));
             for (const auto& [gameId, gameData] : answer.localGameStates) {
                 fetch->received.localGameStates.emplace(gameId, gameData);
             }
             // Called only after the answer has been added, so one fetch has one request under way
             // at a time. TakeBatch has already removed the ids of this batch, so an id that the
             // server did not answer is not asked for again in this fetch.
             FetchNextBatch(fetch);
         });
}

} // namespace KorvelUtilities::BGEngine
