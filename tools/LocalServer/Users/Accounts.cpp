/*
 * Carries out the account requests: each handler reads and checks its members, changes rows of
 * users, tokens and known_devices, and returns the reply. A failed RefuseUnless leaves the
 * handler. So does a password answer that is not known yet, and then the handler runs again from
 * the top, so whatever stands before the hashing must bear being repeated. Database changes are
 * rolled back in between, but mails and the throttle's records are not, so those come after the
 * hashing they depend on.
 */
#include "LocalServer/Users/Accounts.h"

#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"
#include "LocalServer/Wire/Nullable.h"
#include "LocalServer/Wire/Protocol.h"

#include <algorithm>
#include <cctype>

namespace LocalServer {
namespace {

using Purpose = VerificationCodes::Purpose;

// Drawn from the 31 legible characters, 52 of them carry about 257 random bits, and the twelve of
// a mailed password about 59.
constexpr std::size_t tokenLength = 52;
constexpr std::size_t mailedPasswordLength = 12;
constexpr std::size_t maxEmailSize = 254;
/// Room for the app's twenty characters in any script.
constexpr std::size_t maxNameSize = 80;
constexpr int knownDevicesPerUser = 10;

/// Addresses compare without case. One goes into a mail's header, so it may not hold a line break.
std::string EmailOf(const Request& request) {
    std::string email = request.data.Text("email");
    const std::size_t at = email.find('@');
    // Something must stand on both sides of the first @, so "a@b" passes, while "@b" and "a@" do
    // not. Spaces and control characters are refused, and bytes above 127 pass, as they are
    // compared unsigned.
    RefuseUnless(at != std::string::npos && at > 0 && at + 1 < email.size() && email.size() <= maxEmailSize &&
                     std::ranges::all_of(email, [](unsigned char c) { return c > ' '; }),
                 "that is no e-mail address");
    // Done before any lookup, so that users, codes and the throttle all see one spelling. The
    // character is unsigned because std::tolower is undefined for negative values.
    std::ranges::transform(email, email.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return email;
}

std::string NameOf(const Request& request, const char* member) {
    std::string name = request.data.Text(member);
    // Counts bytes, not characters: twenty characters of four UTF-8 bytes each just fit into
    // eighty. An empty name passes.
    RefuseUnless(name.size() <= maxNameSize, "the name is too long");
    return name;
}

std::string NewPasswordOf(const Request& request, const char* member) {
    std::string password = request.data.Text(member);
    // Only for passwords that are being set. SignIn reads its password without this check, so an
    // empty one is simply tried there.
    RefuseUnless(!password.empty(), "the password is empty");
    return password;
}

} // namespace

void RequireSignedIn(const Request& request) {
    // Of the callers made here, only those from HolderOfToken have a digest. One found or added by
    // device has an account, but is not signed in.
    RefuseUnless(request.caller.tokenDigest.has_value(), "the caller is not signed in");
}

Accounts::Accounts(Database& database, Outbox outbox)
    : database_(database), codes_(database), outbox_(std::move(outbox)) {}

std::optional<Caller> Accounts::HolderOfToken(const std::string& token) {
    // The table holds digests only, so the token has to be digested before it can be found.
    const std::string digest = Digest(token);
    const auto userId = database_.Find("SELECT user_id FROM tokens WHERE digest = ?", {digest});
    return userId ? std::optional(Caller{*userId, digest}) : std::nullopt;
}

std::optional<Caller> Accounts::OwnerOfDevice(const std::string& deviceId) {
    const auto userId = database_.Find("SELECT id FROM users WHERE device_digest = ?", {Digest(deviceId)});
    return userId ? std::optional(Caller{*userId, std::nullopt}) : std::nullopt;
}

Caller Accounts::AddDeviceAccount(const std::string& deviceId) {
    // RETURNING gives the new id in the same statement, so no second query has to find the row.
    return {database_.Find("INSERT INTO users (device_digest) VALUES (?) RETURNING id", {Digest(deviceId)}).value(),
            std::nullopt};
}

Json Accounts::UserInfo(const std::string& userId) {
    // The user must exist, as at(0) throws when there is no row.
    const auto row = database_.Rows("SELECT language, username, email FROM users WHERE id = ?", {userId}).at(0);
    return {{"user_id", userId},
            {"language", OrNull(row[0])},
            {"username", OrNull(row[1])},
            {"email", OrNull(row[2])},
            {"rating", nullptr}};
}

Json Accounts::AcceptPushToken(const Request& request) {
    // There is no notification service to hand it to, so it is checked and not kept.
    request.data.Text("token");
    return nullptr;
}

Json Accounts::GetUserInfo(const Request& request) {
    RefuseUnless(request.data.Text("user_id") == request.caller.userId, "that is somebody else's account");
    return {{"user_info", UserInfo(request.caller.userId)}};
}

Json Accounts::GetUsernames(const Request& request) {
    Json usernames = Json::object();
    for (const std::string& userId : request.data.Texts("user_ids")) {
        // An id that yields no name is left out of the reply, and does not make the whole request
        // fail.
        if (const auto username = database_.Find("SELECT username FROM users WHERE id = ?", {userId})) {
            usernames[userId] = *username;
        }
    }
    return {{"usernames", std::move(usernames)}};
}

Json Accounts::SetUsername(const Request& request) {
    database_.Execute("UPDATE users SET username = ? WHERE id = ?",
                      {NameOf(request, "username"), request.caller.userId});
    return {{"user_info", UserInfo(request.caller.userId)}};
}

Json Accounts::SetLanguage(const Request& request) {
    database_.Execute("UPDATE users SET language = ? WHERE id = ?",
                      {NameOf(request, "language"), request.caller.userId});
    return {{"user_info", UserInfo(request.caller.userId)}};
}

Json Accounts::SendSignUpCode(const Request& request) {
    const std::string email = EmailOf(request);
    RefuseUnless(!UserWithEmail(email), "the address has an account");
    MailCode(email, Purpose::SignUp, "Welcome to Varnel", request);
    return nullptr;
}

Json Accounts::SignUp(const Request& request) {
    const std::string& userId = request.caller.userId;
    const std::string code = request.data.Text("verification_code");
    const std::string password = NewPasswordOf(request, "password");
    const std::string email = EmailOf(request);
    // Signing up turns the caller's own account into an e-mail account, so one that has an address
    // already cannot do it again.
    RefuseUnless(UserInfo(userId).at("email").is_null(), "the caller has signed up already");
    // Checked again after SendSignUpCode, as somebody else may have taken the address in the
    // meantime.
    RefuseUnless(!UserWithEmail(email), "the address has an account");
    // The last check before the hashing, so that a wrong code costs the workers nothing.
    RefuseUnless(codes_.Redeem(email, Purpose::SignUp, code, {request.sender, false}, request.now),
                 "the code is wrong");

    // The first run ends here and is rolled back. The next one goes through the checks again, code
    // included, and gets the hash.
    const std::string hash = request.passwords.Hash(password);
    // The row and its id stay, so whatever belongs to the user stays too. Without the digest
    // OwnerOfDevice no longer finds this account: it is reached by token from now on, and the
    // device is free to get a new account.
    database_.Execute("UPDATE users SET email = ?, device_digest = NULL WHERE id = ?", {email, userId});
    SetPasswordHash(userId, email, hash);
    KnowDevice(userId, request);
    return IssueToken(userId);
}

Json Accounts::SignIn(const Request& request) {
    const std::string password = request.data.Text("password");
    const std::string email = EmailOf(request);
    const auto userId = UserWithEmail(email);
    // Never true without an account, so userId holds a value below. One message serves both cases,
    // so that it does not tell which was wrong.
    RefuseUnless(HasPassword(request, email, userId, password), "the address or the password is wrong");
    // Must come before IssueToken, or it would delete the new token as well. A sign-in thus ends
    // all earlier ones of the account.
    RevokeTokens(*userId, request.aftermath);
    return IssueToken(*userId);
}

Json Accounts::SignOut(const Request& request) {
    RequireSignedIn(request);
    // Deletes all tokens of the user, not only the one that this request came with.
    RevokeTokens(request.caller.userId, request.aftermath);
    return nullptr;
}

Json Accounts::ChangePassword(const Request& request) {
    const std::string oldPassword = request.data.Text("old_password");
    const std::string newPassword = NewPasswordOf(request, "new_password");
    RequireSignedIn(request);
    const std::string& userId = request.caller.userId;
    // A signed-in user has an address, because tokens are issued only by SignUp, which sets one,
    // and SignIn, which finds the user by it.
    const std::string email = database_.Find("SELECT email FROM users WHERE id = ?", {userId}).value();
    RefuseUnless(HasPassword(request, email, userId, oldPassword), "the password is wrong");
    // This can postpone the request a second time: the first run stops at matching the old
    // password, the second at hashing the new one, and the third gets through.
    SetPasswordHash(userId, email, request.passwords.Hash(newPassword));
    return nullptr;
}

Json Accounts::SendPasswordResetCode(const Request& request) {
    const std::string email = EmailOf(request);
    RefuseUnless(UserWithEmail(email).has_value(), "the address has no account");
    MailCode(email, Purpose::PasswordReset, "Reset your Varnel password", request);
    return nullptr;
}

Json Accounts::ResetPassword(const Request& request) {
    const std::string code = request.data.Text("verification_code");
    const std::string email = EmailOf(request);
    const auto userId = UserWithEmail(email);
    // The test of userId comes first, as the device can be looked up only for an account that
    // exists.
    RefuseUnless(userId && codes_.Redeem(email, Purpose::PasswordReset, code,
                                         {request.sender, IsKnownDevice(*userId, request.sender)}, request.now),
                 "the code is wrong");

    // Gives the same text in each run, so the password that is mailed fits the hash that is
    // stored.
    const auto password = request.passwords.MakePassword(mailedPasswordLength);
    SetPasswordHash(*userId, email, password.hash);
    KnowDevice(*userId, request);
    // Sent last, after the database has taken the new hash, because a mail that is written cannot
    // be rolled back.
    outbox_.Send(email, "Your new Varnel password", "Your new password: " + password.text);
    return nullptr;
}

Json Accounts::Delete(const Request& request) {
    const std::string& userId = request.caller.userId;
    RevokeTokens(userId, request.aftermath);
    // The address has to be read before the row is deleted, as it is what the codes are kept
    // under.
    if (const auto email = database_.Find("SELECT email FROM users WHERE id = ?", {userId})) {
        codes_.Forget(*email);
    }
    database_.Execute("DELETE FROM users WHERE id = ?", {userId});
    return nullptr;
}

/// Once the address has had its share of codes lately it mails nothing, and the request is answered as
/// one that did: the newest mail to the address still holds a good code.
void Accounts::MailCode(const std::string& email, VerificationCodes::Purpose purpose, const std::string& subject,
                        const Request& request) {
    if (const auto code = codes_.Issue(email, purpose, request.sender, request.now)) {
        outbox_.Send(email, subject, "Your verification code: " + *code);
    }
}

std::optional<std::string> Accounts::UserWithEmail(const std::string& email) {
    return database_.Find("SELECT id FROM users WHERE email = ?", {email});
}

/// Refuses at once, without hashing, while the device waits after too many wrong passwords. An address
/// without an account is hashed for all the same, so that its answer takes as long. A device that the
/// account knows is hashed first, so that however many guess, its owner waits for no guesser.
bool Accounts::HasPassword(const Request& request, const std::string& email, const std::optional<std::string>& userId,
                           const std::string& password) {
    // Without an account there is no hash, and Matches then does the same amount of work and
    // answers false.
    const auto hash = userId ? database_.Find("SELECT password_hash FROM users WHERE id = ?", {*userId}) : std::nullopt;
    // Known or not is settled once and used twice: by the throttle, and to put the hashing before
    // that of others.
    const PasswordThrottle::Device device{request.sender, userId && IsKnownDevice(*userId, request.sender)};
    RefuseUnless(throttle_.MayTry(email, device, request.now), "the device waits after too many wrong passwords");
    const bool isRight = request.passwords.Matches(password, hash, device.isKnown ? userId : std::nullopt);
    // A postponed run leaves at the line above, so a try is recorded only once its answer is
    // known, not when it is put off.
    throttle_.Record(email, device, isRight, request.now);
    // A right password implies an account, since without a hash the answer is false, so userId can
    // be dereferenced.
    if (isRight) {
        KnowDevice(*userId, request);
    }
    return isRight;
}

void Accounts::SetPasswordHash(const std::string& userId, const std::string& email, const std::string& hash) {
    database_.Execute("UPDATE users SET password_hash = ? WHERE id = ?", {hash, userId});
    // What the throttle holds for the address was about the old password.
    throttle_.Clear(email);
}

bool Accounts::IsKnownDevice(const std::string& userId, const std::string& device) {
    return database_.Find("SELECT 1 FROM known_devices WHERE user_id = ? AND device = ?", {userId, device}).has_value();
}

/// The device has shown that it knows the password or can read the mail.
void Accounts::KnowDevice(const std::string& userId, const Request& request) {
    // A device has one row for each user, and being seen again only moves its time.
    database_.Execute("INSERT INTO known_devices VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET seen = excluded.seen",
                      {userId, request.sender, request.now});
    // Trims after the insert, so that the device just seen counts among the ten. An eleventh
    // device pushes out the one that was seen longest ago.
    database_.Execute("DELETE FROM known_devices WHERE user_id = ? AND device NOT IN "
                      "(SELECT device FROM known_devices WHERE user_id = ? ORDER BY seen DESC LIMIT ?)",
                      {userId, userId, knownDevicesPerUser});
}

Json Accounts::IssueToken(const std::string& userId) {
    // The plain token goes into the reply only. The table gets its digest, so the token cannot be
    // read back later.
    const std::string token = RandomText(tokenLength, legibleCharacters);
    database_.Execute("INSERT INTO tokens VALUES (?, ?)", {Digest(token), userId});
    return {{"login_token", token}};
}

void Accounts::RevokeTokens(const std::string& userId, Aftermath& aftermath) {
    // Replaces the list instead of adding to it, so a request may call this only once, or the
    // first digests would be lost.
    aftermath.revokedTokens = database_.Column("DELETE FROM tokens WHERE user_id = ? RETURNING digest", {userId});
}

} // namespace LocalServer
