#include "LocalServer/Users/VerificationCodes.h"

#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"

namespace LocalServer {
namespace {

constexpr std::size_t codeLength = 6;
constexpr double lifetimeSeconds = 15 * 60;
constexpr int codesPerPace = 3;
constexpr double paceSeconds = 5 * 60;
/// More than an address can get in a code's lifetime, so that no newer code voids an older one.
constexpr int keptCodes = 10;
constexpr int triesPerCode = 5;

/// Whether the code is good and open to the device: ?1 email, ?2 purpose, ?3 device, ?4 digest, ?5 tries.
constexpr const char* findGuess = R"(
    SELECT 1 FROM mailed_codes WHERE email = ?1 AND purpose = ?2 AND digest = ?4 AND number NOT IN (
        SELECT code FROM code_guesses WHERE device = ?3 AND wrong >= ?5))";
/// One wrong guess at each good code that is open to the device.
constexpr const char* countWrongGuess = R"(
    INSERT INTO code_guesses (code, device, wrong)
    SELECT number, ?3, 1 FROM mailed_codes WHERE email = ?1 AND purpose = ?2 AND number NOT IN (
        SELECT code FROM code_guesses WHERE device = ?3 AND wrong >= ?4)
    ON CONFLICT DO UPDATE SET wrong = wrong + 1)";

} // namespace

VerificationCodes::VerificationCodes(Database& database) : database_(database) {
    CarryOver();
}

std::optional<std::string> VerificationCodes::Issue(const std::string& email, Purpose purpose, double now) {
    database_.Execute("DELETE FROM mailed_codes WHERE expires <= ?", {now});
    if (MailedLately(email, purpose, now) >= codesPerPace) {
        return std::nullopt;
    }
    std::string code = RandomText(codeLength, "0123456789");
    database_.Execute("INSERT INTO mailed_codes (email, purpose, digest, mailed, expires) VALUES (?, ?, ?, ?, ?)",
                      {email, static_cast<int>(purpose), Digest(code), now, now + lifetimeSeconds});
    database_.Execute("DELETE FROM mailed_codes WHERE email = ?1 AND purpose = ?2 AND number NOT IN ("
                      "SELECT number FROM mailed_codes WHERE email = ?1 AND purpose = ?2 "
                      "ORDER BY number DESC LIMIT ?3)",
                      {email, static_cast<int>(purpose), keptCodes});
    return code;
}

bool VerificationCodes::Redeem(const std::string& email, Purpose purpose, const std::string& code,
                               const std::string& device, double now) {
    database_.Execute("DELETE FROM mailed_codes WHERE expires <= ?", {now});
    const int kind = static_cast<int>(purpose);
    if (database_.Find(findGuess, {email, kind, device, Digest(code), triesPerCode})) {
        database_.Execute("DELETE FROM mailed_codes WHERE email = ? AND purpose = ?", {email, kind});
        return true;
    }
    database_.Execute(countWrongGuess, {email, kind, device, triesPerCode});
    return false;
}

int VerificationCodes::MailedLately(const std::string& email, Purpose purpose, double now) {
    const auto count =
        database_.Find("SELECT count(*) FROM mailed_codes WHERE email = ? AND purpose = ? AND mailed > ?",
                       {email, static_cast<int>(purpose), now - paceSeconds});
    return std::stoi(count.value());
}

void VerificationCodes::Forget(const std::string& email) {
    database_.Execute("DELETE FROM mailed_codes WHERE email = ?", {email});
}

/// The codes of the version before were one to an address and purpose, with tries shared by all devices.
void VerificationCodes::CarryOver() {
    if (!database_.Find("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'verification_codes'")) {
        return;
    }
    Database::Transaction transaction(database_);
    database_.Execute("INSERT INTO mailed_codes (email, purpose, digest, mailed, expires) "
                      "SELECT email, purpose, digest, expires - ?, expires FROM verification_codes",
                      {lifetimeSeconds});
    database_.Execute("DROP TABLE verification_codes");
    transaction.Commit();
}

} // namespace LocalServer
