#pragma once

#include <map>
#include <string>

namespace LocalServer {

/// Slows down guessing at an account's password. After five wrong passwords in a row the account
/// takes no password for half a minute, and each wrong one after that doubles the wait, up to an hour.
/// While it waits, a password is refused without being hashed, so guesses cost the server nothing.
/// A right password, or a new one, clears the count; so does a day without a wrong one.
class PasswordThrottle {
public:
    bool MayTry(const std::string& userId, double now) const;
    void Record(const std::string& userId, bool wasRight, double now);
    void Clear(const std::string& userId) { strikes_.erase(userId); }

private:
    struct Strikes {
        int wrongInARow = 0;
        double lastWrong = 0;
        /// Unix seconds.
        double waitsUntil = 0;
    };

    static bool IsForgotten(const Strikes& strikes, double now);

    std::map<std::string, Strikes> strikes_;
};

} // namespace LocalServer
