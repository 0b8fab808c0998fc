/*
 * Watches the events after which the push token may differ, and sends each new token to the server
 * once the user is initialized.
 */
#include "KorvelUtilities/BGEngine/Controllers/PushNotifications/PushNotificationsController.h"

#include "KorvelUtilities/Application/ApplicationEvents.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/RequestResult.h"

namespace KorvelUtilities::BGEngine {

PushNotificationsController::PushNotificationsController(std::string pushServiceAppId, ServerDependencies& server)
    : provider_(std::move(pushServiceAppId)), server_(server) {}

void PushNotificationsController::Initialize() {
    // Subscribes before the provider starts, so that no event from the start is missed.
    SendPushTokenWhenReady();
    provider_.Initialize();
}

void PushNotificationsController::SendPushTokenWhenReady() {
    using Token = std::optional<std::string>;
    // Each event only prompts a fresh read of the token. Reads of none, A, A, B send A and then B.
    Platform::Observable<Platform::Unit>::Merge({Application::ApplicationEvents::applicationDidBecomeActive(),
                                                 provider_.subscriptionStateChanged(),
                                                 provider_.permissionStateChanged(), provider_.sdkReady()})
        .Select([this] { return provider_.pushToken(); })
        .DistinctUntilChanged()
        .Where([](const Token& token) { return token.has_value(); })
        .SelectLatest([this](const Token& token) {
            // A token that still waits for the user is replaced by a newer one, so only the latest
            // goes out.
            return server_.userStateController.userInitializedWithReplay().First().Select([token] { return *token; });
        })
        .Subscribe(disposables_, [this](const std::string& token) {
            // A failed request is not repeated by itself, since the same token is sent again only
            // after a different reading in between.
            server_.api.SendPushTokenRequest(token).Subscribe(
                disposables_, [] {}, IgnoreError);
        });
}

} // namespace KorvelUtilities::BGEngine
