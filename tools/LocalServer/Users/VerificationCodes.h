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
/// owner holds. The device that asked for a code has five wrong guesses at it, its own, and so has a
/// device that the account knows; all other devices share ten wrong guesses an hour at an address, so
/// however many guess, none of them uses up the tries of the owner's device. A guess is checked against
/// every good code open to its device and counts against each, so that more good codes make none of
/// them easier to guess.
///
/// What a day of guessing at one address can win, by any number of devices: it gets at most
/// 2 kinds x 3 codes x 12 an hour x 24 = 1,728 codes, each tried at most 5 times by the device that asked
/// for it (8,640 tries), and the others' 240 wrong guesses each try at most the 10 good codes of a kind
/// (2,400 tries). A code is 6 of 32 characters, one of 32^6 = 1,073,741,824, so 11,040 tries win with a
/// chance of about 1 in 97,000. With ten digits the same tries would win more than once in a hundred days.
class VerificationCodes {
public:
    enum class Purpose { SignUp, PasswordReset };

    /// Who sends a guess, and whether the account knows that device.
    struct Guesser {
        const std::string& device;
        bool isKnown;
    };

    /// Carries over the codes that earlier versions kept in a table of their own.
    explicit VerificationCodes(Database& database);

    /// The new code to mail, which `asker` may guess at on its own tries; none while the address has had
    /// its share of codes lately, and then the newest of its mails still holds a good one.
    std::optional<std::string> Issue(const std::string& email, Purpose purpose, const std::string& asker, double now);
    /// Letters may be typed in either case.
    bool Redeem(const std::string& email, Purpose purpose, const std::string& code, const Guesser& guesser, double now);
    void Forget(const std::string& email);

private:
    void CarryOver();
    int MailedLately(const std::string& email, Purpose purpose, double now);
    bool OthersMayGuess(const std::string& email, double now);

    Database& database_;
};

} // namespace LocalServer
