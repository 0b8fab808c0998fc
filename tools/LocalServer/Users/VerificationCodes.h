#pragma once

#include <optional>
#include <string>

namespace LocalServer {

class Database;

/// The short codes that prove a person reads the mail of an address. A code works for a quarter of an
/// hour, and once: then every other code of its address and purpose is void too.
///
/// An address gets three codes of each kind in five minutes at most, so that no one can fill its
/// mailbox, and a newer code leaves the older ones good: whoever asks for more codes voids none that the
/// owner holds. A device has five wrong guesses at each code, its own, so that others' guesses never use
/// up the tries of the owner's device. A guess is checked against every good code and counts against
/// each, so that more good codes make none of them easier to guess.
class VerificationCodes {
public:
    enum class Purpose { SignUp, PasswordReset };

    /// Carries over the codes that earlier versions kept in a table of their own.
    explicit VerificationCodes(Database& database);

    /// The new code to mail; none while the address has had its share of codes lately, and then the
    /// newest of its mails still holds a good one.
    std::optional<std::string> Issue(const std::string& email, Purpose purpose, double now);
    /// The device is whoever sends the guess.
    bool Redeem(const std::string& email, Purpose purpose, const std::string& code, const std::string& device,
                double now);
    void Forget(const std::string& email);

private:
    void CarryOver();
    int MailedLately(const std::string& email, Purpose purpose, double now);

    Database& database_;
};

} // namespace LocalServer
