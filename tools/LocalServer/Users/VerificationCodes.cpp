#include "LocalServer/Users/VerificationCodes.h"

#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"

#include <algorithm>
#include <cctype>

namespace LocalServer {
namespace {

constexpr std::size_t codeLength = 6;
/// Digits and capitals, without 0, 1, I and O, which are mistaken for each other.
constexpr const char* codeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr double lifetimeSeconds = 15 * 60;
constexpr int codesPerPace = 3;
constexpr double paceSeconds = 5 * 60;
/// More than an address can get in a code's lifetime, so that no newer code voids an older one.
constexpr int keptCodes = 10;
constexpr int triesPerCode = 5;
constexpr int othersWrongPerWindow = 10;
constexpr double othersWindowSeconds = 60 * 60;

/// Whether the code is good and open to the device: ?1 email, ?2 purpose, ?3 device, ?4 digest, ?5 tries,
/// ?6 whether the account knows the device, for which every code is its own, and ?7 whether the others'
/// guesses have room.
constexpr const char* findGuess = R"(
    SELECT 1 FROM mailed_codes WHERE email = ?1 AND purpose = ?2 AND digest = ?4 AND CASE
        WHEN (asker IS ?3 OR ?6) THEN number NOT IN (SELECT code FROM code_guesses WHERE device = ?3 AND wrong >= ?5)
        ELSE ?7 END)";
/// One wrong guess at each of the device's own good codes that is still open to it.
constexpr const char* countWrongGuess = R"(
    INSERT INTO code_guesses (code, device, wrong)
    SELECT number, ?3, 1 FROM mailed_codes WHERE email = ?1 AND purpose = ?2 AND (asker IS ?3 OR ?6) AND number NOT IN (
        SELECT code FROM code_guesses WHERE device = ?3 AND wrong >= ?5)
    ON CONFLICT DO UPDATE SET wrong = wrong + 1)";
constexpr const char* hasOthersCode = R"(
    SELECT 1 FROM mailed_codes WHERE email = ?1 AND purpose = ?2 AND NOT (asker IS ?3 OR ?6) LIMIT 1)";

std::string Normalised(std::string code) {
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

} // namespace

VerificationCodes::VerificationCodes(Database& database) : database_(database) {
    CarryOver();
}

std::optional<std::string> VerificationCodes::Issue(const std::string& email, Purpose purpose, const std::string& asker,
                                                    double now) {
    database_.Execute("DELETE FROM mailed_codes WHERE expires <= ?", {now});
    if (MailedLately(email, purpose, now) >= codesPerPace) {
        return std::nullopt;
    }
    std::string code = RandomText(codeLength, codeAlphabet);
    database_.Execute("INSERT INTO mailed_codes (email, purpose, digest, mailed, expires, asker) "
                      "VALUES (?, ?, ?, ?, ?, ?)",
                      {email, static_cast<int>(purpose), Digest(code), now, now + lifetimeSeconds, asker});
    database_.Execute("DELETE FROM mailed_codes WHERE email = ?1 AND purpose = ?2 AND number NOT IN ("
                      "SELECT number FROM mailed_codes WHERE email = ?1 AND purpose = ?2 "
                      "ORDER BY number DESC LIMIT ?3)",
                      {email, static_cast<int>(purpose), keptCodes});
    return code;
}

bool VerificationCodes::Redeem(const std::string& email, Purpose purpose, const std::string& code,
                               const Guesser& guesser, double now) {
    database_.Execute("DELETE FROM mailed_codes WHERE expires <= ?", {now});
    const int kind = static_cast<int>(purpose);
    const int isKnown = guesser.isKnown ? 1 : 0;
    const int othersMayGuess = OthersMayGuess(email, now) ? 1 : 0;
    if (database_.Find(findGuess, {email, kind, guesser.device, Digest(Normalised(code)), triesPerCode, isKnown,
                                   othersMayGuess})) {
        database_.Execute("DELETE FROM mailed_codes WHERE email = ? AND purpose = ?", {email, kind});
        return true;
    }
    database_.Execute(countWrongGuess, {email, kind, guesser.device, 0, triesPerCode, isKnown});
    if (othersMayGuess && database_.Find(hasOthersCode, {email, kind, guesser.device, 0, 0, isKnown})) {
        database_.Execute("INSERT INTO others_wrong_guesses VALUES (?, ?)", {email, now});
    }
    return false;
}

int VerificationCodes::MailedLately(const std::string& email, Purpose purpose, double now) {
    const auto count =
        database_.Find("SELECT count(*) FROM mailed_codes WHERE email = ? AND purpose = ? AND mailed > ?",
                       {email, static_cast<int>(purpose), now - paceSeconds});
    return std::stoi(count.value());
}

bool VerificationCodes::OthersMayGuess(const std::string& email, double now) {
    database_.Execute("DELETE FROM others_wrong_guesses WHERE guessed <= ?", {now - othersWindowSeconds});
    const auto count = database_.Find("SELECT count(*) FROM others_wrong_guesses WHERE email = ?", {email}).value();
    return std::stoi(count) < othersWrongPerWindow;
}

void VerificationCodes::Forget(const std::string& email) {
    database_.Execute("DELETE FROM mailed_codes WHERE email = ?", {email});
    database_.Execute("DELETE FROM others_wrong_guesses WHERE email = ?", {email});
}

/// The codes of the first version were one to an address and purpose, with tries shared by all devices;
/// those of the next had no asker, so that only the others' shared guesses are open to them.
void VerificationCodes::CarryOver() {
    Database::Transaction transaction(database_);
    if (!database_.Find("SELECT 1 FROM pragma_table_info('mailed_codes') WHERE name = 'asker'")) {
        database_.Execute("ALTER TABLE mailed_codes ADD COLUMN asker TEXT");
    }
    if (database_.Find("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'verification_codes'")) {
        database_.Execute("INSERT INTO mailed_codes (email, purpose, digest, mailed, expires) "
                          "SELECT email, purpose, digest, expires - ?, expires FROM verification_codes",
                          {lifetimeSeconds});
        database_.Execute("DROP TABLE verification_codes");
    }
    transaction.Commit();
}

} // namespace LocalServer
