/*
 * Opens and replaces the user's session, carrying the server's answers to the token store, the
 * clock, the user state and the communicator. Account requests go through RequestResult, and those
 * that change who is signed in end in StartNewSession, which clears the old user and, with the
 * socket open, asks for the new state. ApplyInitResponse takes that answer and fills the user
 * state. General errors from the server arrive by subscription and block communication, sign the
 * device out or mark the server as busy.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserAuthenticator.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/API/ServerAccessPoint.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerClock.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerCommunicator.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerStore.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/AppVersion.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/RequestResult.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"

namespace KorvelUtilities::BGEngine {

using Logging::KVLog;
using Result = UserAuthenticator::Result;

namespace {

/// An answer without a token is no sign-in.
Platform::Observable<std::string> LoginToken(const Platform::Observable<Server::LoginTokenResponseData>& request) {
    // The throw sends an empty answer down the error path, where RequestResult yields `Fail` and
    // StartNewSession is not reached.
    return request.Select([](const Server::LoginTokenResponseData& answer) {
        if (answer.loginToken.empty()) {
            throw std::runtime_error("The server sent no login token");
        }
        return answer.loginToken;
    });
}

} // namespace

UserAuthenticator::UserAuthenticator(UserStateController& userStateController, Server::ServerStore& serverStore,
                                     Server::ServerClock& serverClock, Server::ServerAccessPoint& serverAccessPoint,
                                     Server::ServerCommunicator& serverCommunicator,
                                     const Server::ObservableWebSocket& socket)
    : userStateController_(userStateController), serverStore_(serverStore), serverClock_(serverClock),
      serverAccessPoint_(serverAccessPoint), serverCommunicator_(serverCommunicator), socket_(socket) {}

void UserAuthenticator::StartProcessingGeneralErrorMessagesFromServer() {
    // One report is enough, as the block is permanent. It is set before the signal, so listeners
    // run with communication already stopped.
    serverAccessPoint_.ReceivedGeneralMessageErrorWithStatus(Server::ResponseStatus::wrongVersion)
        .First()
        .Subscribe(disposables_, [this] {
            serverCommunicator_.BlockCommunicationPermanently();
            appVersionDeprecated_.OnNext(Platform::unit);
        });
    serverAccessPoint_.ReceivedGeneralMessageErrorWithStatus(Server::ResponseStatus::anotherDevice)
        .Subscribe(disposables_, [this] { HandleAnotherDeviceActive(); });
    // Rejected with a plain error, a whole message was too many for the server at the moment.
    serverAccessPoint_.ReceivedGeneralMessageErrorWithStatus(Server::ResponseStatus::error)
        .Subscribe(disposables_, [this] { SetServerBusy(true); });
    socket_.connectionClosed().Subscribe(disposables_, [this] { SetServerBusy(false); });
}

// A failed request leaves the user state as it is, and nothing here repeats it.
void UserAuthenticator::InitializeUser() {
    serverAccessPoint_.SendInitRequest().Subscribe(
        initRequests_, [this](const Server::InitResponseData& answer) { ApplyInitResponse(answer); }, IgnoreError);
}

// The order matters. Pending init requests are dropped first, so that no answer for the previous
// user can refill the state being cleared. The token is replaced before the communicator starts
// its new session, and the init request comes last, so that it belongs to that session.
void UserAuthenticator::StartNewSession(std::optional<std::string> loginToken) {
    initRequests_.Clear();
    userStateController_.ClearUser();
    serverStore_.SetLoginToken(std::move(loginToken));
    try {
        serverStore_.Save();
    } catch (const std::exception& error) {
        // The server has changed the session already; it only will not survive a restart.
        KVLog::LogError("LoginTokenNotSaved", error.what());
    }
    serverCommunicator_.StartNewSession();
    // With the socket not open no request is made here; InitializeUser runs when the connection is
    // next established.
    if (socket_.state() == Platform::WebSocketState::Open) {
        InitializeUser();
    }
}

// The new session starts before `Success` is yielded, but its init answer may still be on the way
// then. On `Fail` the current session and token stay.
Result UserAuthenticator::LogIn(const std::string& email, const std::string& password) {
    return RequestResult(LoginToken(serverAccessPoint_.SendLogInRequest(email, password)), disposables_,
                         [this](const std::string& loginToken) { StartNewSession(loginToken); });
}

Result UserAuthenticator::SendRegistrationVerificationCode(const std::string& email) {
    return RequestResult(serverAccessPoint_.SendRegistrationVerificationCodeRequest(email), disposables_);
}

Result UserAuthenticator::Register(const std::string& email, const std::string& password,
                                   const std::string& verificationCode) {
    return RequestResult(LoginToken(serverAccessPoint_.SendRegisterUserRequest(email, password, verificationCode)),
                         disposables_, [this](const std::string& loginToken) { StartNewSession(loginToken); });
}

Result UserAuthenticator::SendResetPasswordVerificationCode(const std::string& email) {
    return RequestResult(serverAccessPoint_.SendResetPasswordVerificationCodeRequest(email), disposables_);
}

// Leaves the session and the token on this device alone, as does ChangePassword; the answer only
// decides between `Success` and `Fail`.
Result UserAuthenticator::ResetPassword(const std::string& email, const std::string& verificationCode) {
    return RequestResult(serverAccessPoint_.SendResetPasswordRequest(email, verificationCode), disposables_);
}

Result UserAuthenticator::ChangePassword(const std::string& oldPassword, const std::string& newPassword) {
    return RequestResult(serverAccessPoint_.SendChangePasswordRequest(oldPassword, newPassword), disposables_);
}

// The session ends only after the server has answered, so a request that fails leaves the user
// signed in.
Result UserAuthenticator::LogOut() {
    return RequestResult(serverAccessPoint_.SendLogOutRequest(), disposables_,
                         [this] { StartNewSession(std::nullopt); });
}

Result UserAuthenticator::DeleteAccount() {
    return RequestResult(serverAccessPoint_.SendDeleteAccountRequest(), disposables_,
                         [this] { StartNewSession(std::nullopt); });
}

// The clock is set first, so that whatever reads it during the update already has the server's
// time. The signal goes last, when the user state, the update flag and the busy flag are all
// current.
void UserAuthenticator::ApplyInitResponse(const Server::InitResponseData& answer) {
    serverClock_.SetCurrentTimestamp(answer.serverTime);
    // With "1.10" required, an app at "1.9" gets the flag. When the server names no version, "0.0"
    // stands in, and an app at "1.9" does not.
    isAppUpdateRequiredSoon_ = AppVersion::IsLower(Platform::Engine::Current().services().system.appVersion(),
                                                   answer.requiredVersion.value_or("0.0"));
    // A user still present, as after a reconnection, is updated in place; otherwise the answer
    // sets the user up.
    if (userStateController_.isUserInitialized()) {
        userStateController_.UpdateUser(answer);
    } else {
        userStateController_.InitializeUser(answer);
    }
    SetServerBusy(false);
    initResponseProcessed_.OnNext();
}

// Signals only on a change, so repeated busy errors reach listeners once. The flag is set
// beforehand, so a listener that asks isServerBusy gets the new value.
void UserAuthenticator::SetServerBusy(bool isBusy) {
    if (isBusy != isServerBusy_) {
        isServerBusy_ = isBusy;
        serverBusyChanged_.OnNext();
    }
}

void UserAuthenticator::HandleAnotherDeviceActive() {
    // Without a token there is no sign-in to end. A second message after the sign-out stops here
    // too, as StartNewSession has removed the token.
    if (!serverStore_.loginToken()) {
        KVLog::LogError("AnotherDeviceActiveForUserWhoIsNotLoggedIn", "A possible duplicate device id");
        return;
    }
    // First, because removing the games closes the scene that has to pass the alert on.
    anotherDeviceActive_.OnNext();
    StartNewSession(std::nullopt);
}

} // namespace KorvelUtilities::BGEngine
