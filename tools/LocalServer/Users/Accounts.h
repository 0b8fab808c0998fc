#pragma once

#include "LocalServer/Request.h"
#include "LocalServer/Users/Outbox.h"
#include "LocalServer/Users/PasswordThrottle.h"
#include "LocalServer/Users/VerificationCodes.h"

namespace LocalServer {

/// Who is who: device accounts, e-mail accounts, their tokens and their names.
class Accounts {
public:
    Accounts(Database& database, Outbox outbox);

    /// None for a token that is unknown or revoked.
    std::optional<Caller> HolderOfToken(const std::string& token);
    /// None for a device that has no account of its own.
    std::optional<Caller> OwnerOfDevice(const std::string& deviceId);
    Caller AddDeviceAccount(const std::string& deviceId);
    /// Whether the device has shown that it knows the password of the account or can read its mail.
    bool IsKnownDevice(const std::string& userId, const std::string& device);
    Json UserInfo(const std::string& userId);

    Json AcceptPushToken(const Request& request);
    Json GetUserInfo(const Request& request);
    Json GetUsernames(const Request& request);
    Json SetUsername(const Request& request);
    Json SetLanguage(const Request& request);

    Json SendSignUpCode(const Request& request);
    Json SignUp(const Request& request);
    Json SignIn(const Request& request);
    Json SignOut(const Request& request);
    Json ChangePassword(const Request& request);
    Json SendPasswordResetCode(const Request& request);
    Json ResetPassword(const Request& request);
    /// The caller must have left their games.
    Json Delete(const Request& request);

private:
    void MailCode(const std::string& email, VerificationCodes::Purpose purpose, const std::string& subject,
                  const Request& request);
    std::optional<std::string> UserWithEmail(const std::string& email);
    bool HasPassword(const Request& request, const std::string& email, const std::optional<std::string>& userId,
                     const std::string& password);
    void SetPasswordHash(const std::string& userId, const std::string& email, const std::string& hash);
    void KnowDevice(const std::string& userId, const Request& request);
    Json IssueToken(const std::string& userId);
    void RevokeTokens(const std::string& userId, Aftermath& aftermath);

    Database& database_;
    VerificationCodes codes_;
    Outbox outbox_;
    PasswordThrottle throttle_;
};

/// Refuses a request that came without a token.
void RequireSignedIn(const Request& request);

} // namespace LocalServer
