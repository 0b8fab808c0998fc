#pragma once

#include "KorvelUtilities/BGEngine/Model/RequestResultType.h"
#include "Platform/Streams/Subject.h"

#include <string>

namespace KorvelUtilities::Server {
class ObservableWebSocket;
class ServerAccessPoint;
class ServerClock;
class ServerCommunicator;
class ServerStore;
struct InitResponseData;
} // namespace KorvelUtilities::Server

namespace KorvelUtilities::BGEngine {

class UserStateController;

/// Opens the user's session and runs the account operations. Each of those sends its request when subscribed, yields
/// `Success` or `Fail`, and takes effect even if the subscriber goes.
class UserAuthenticator {
public:
    using Result = Platform::Observable<RequestResultType>;
    using Signal = Platform::Observable<Platform::Unit>;

    UserAuthenticator(UserStateController& userStateController, Server::ServerStore& serverStore,
                      Server::ServerClock& serverClock, Server::ServerAccessPoint& serverAccessPoint,
                      Server::ServerCommunicator& serverCommunicator, const Server::ObservableWebSocket& socket);

    void StartProcessingGeneralErrorMessagesFromServer();

    /// Asks for the whole user state. Called whenever the connection opens.
    void InitializeUser();

    /// Drops the user state until the server has answered for the new token, or for the device when there is none.
    void StartNewSession(std::optional<std::string> loginToken);

    Result LogIn(const std::string& email, const std::string& password);
    Result SendRegistrationVerificationCode(const std::string& email);
    Result Register(const std::string& email, const std::string& password, const std::string& verificationCode);
    Result SendResetPasswordVerificationCode(const std::string& email);
    Result ResetPassword(const std::string& email, const std::string& verificationCode);
    Result ChangePassword(const std::string& oldPassword, const std::string& newPassword);
    Result LogOut();
    Result DeleteAccount();

    bool isAppUpdateRequiredSoon() const { return isAppUpdateRequiredSoon_; }
    Signal initResponseProcessed() const { return initResponseProcessed_; }

    /// Fires just before this device is signed out, while the user's games are still there.
    Signal anotherDeviceActive() const { return anotherDeviceActive_; }

    /// The server no longer talks to this version. A later subscriber hears of it too.
    Signal appVersionDeprecated() const { return appVersionDeprecated_; }

    /// The server has turned a whole message away for now, as busy: the queue is sent again meanwhile. It stays so
    /// until the next init answer, or until the connection closes.
    bool isServerBusy() const { return isServerBusy_; }
    Signal serverBusyChanged() const { return serverBusyChanged_; }

private:
    void ApplyInitResponse(const Server::InitResponseData& answer);
    void HandleAnotherDeviceActive();
    void SetServerBusy(bool isBusy);

    UserStateController& userStateController_;
    Server::ServerStore& serverStore_;
    Server::ServerClock& serverClock_;
    Server::ServerAccessPoint& serverAccessPoint_;
    Server::ServerCommunicator& serverCommunicator_;
    const Server::ObservableWebSocket& socket_;
    bool isAppUpdateRequiredSoon_ = false;
    bool isServerBusy_ = false;
    Platform::Subject<> serverBusyChanged_;
    Platform::Subject<> initResponseProcessed_;
    Platform::Subject<> anotherDeviceActive_;
    Platform::ReplaySubject<Platform::Unit> appVersionDeprecated_;

    /// Cleared with the session, since an earlier request may be answered for the previous user.
    Platform::DisposeBag initRequests_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
