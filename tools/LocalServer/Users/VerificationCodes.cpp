#include "LocalServer/Users/VerificationCodes.h"

#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"

namespace LocalServer {
namespace {

constexpr std::size_t codeLength = 6;
constexpr double lifetimeSeconds = 15 * 60;
constexpr int triesPerCode = 5;

} // namespace

std::string VerificationCodes::Issue(const std::string& email, Purpose purpose, double now) {
    std::string code = RandomText(codeLength, "0123456789");
    database_.Execute("DELETE FROM verification_codes WHERE expires <= ?", {now});
    database_.Execute("REPLACE INTO verification_codes VALUES (?, ?, ?, ?, ?)",
                      {email, static_cast<int>(purpose), Digest(code), now + lifetimeSeconds, triesPerCode});
    return code;
}

bool VerificationCodes::Redeem(const std::string& email, Purpose purpose, const std::string& code, double now) {
    const int redeemed = database_.Execute("DELETE FROM verification_codes WHERE email = ? AND purpose = ? "
                                           "AND digest = ? AND expires > ? AND tries_left > 0",
                                           {email, static_cast<int>(purpose), Digest(code), now});
    database_.Execute("UPDATE verification_codes SET tries_left = tries_left - 1 WHERE email = ? AND purpose = ?",
                      {email, static_cast<int>(purpose)});
    return redeemed > 0;
}

} // namespace LocalServer
