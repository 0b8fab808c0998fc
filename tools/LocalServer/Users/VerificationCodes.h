#pragma once

#include <string>

namespace LocalServer {

class Database;

/// The short codes that prove a person reads the mail of an address. A code works once, for a
/// quarter of an hour, and survives only a few wrong guesses.
class VerificationCodes {
public:
    enum class Purpose { SignUp, PasswordReset };

    explicit VerificationCodes(Database& database) : database_(database) {}

    /// Replaces any earlier code of that address and purpose.
    std::string Issue(const std::string& email, Purpose purpose, double now);
    bool Redeem(const std::string& email, Purpose purpose, const std::string& code, double now);

private:
    Database& database_;
};

} // namespace LocalServer
