#pragma once

#include <map>
#include <string>
#include <utility>

namespace LocalServer {

/// Slows down guessing at passwords, without ever letting one device's guesses keep the owner out.
///
/// Each device has a count for each address: after five wrong passwords in a row it may try that
/// address again only after 30 s, and each further wrong one doubles the wait, up to an hour. A right
/// password, or a new one, clears the count; so does a day without a wrong one.
///
/// Over all devices together, those that have not yet proved that they know the account's password
/// or its mail get twenty wrong passwords a quarter of an hour; beyond that they wait for the next
/// quarter. The devices that have proved it never wait for others' guesses, so an owner is kept out at
/// most until a mailed reset, which proves it.
///
/// A waiting device's passwords are refused without being hashed, so guesses cost the server nothing.
/// The counts go by address, whether or not it has an account, so a refusal gives nothing away.
class PasswordThrottle {
public:
    /// A device as the throttle sees it: who it is, and whether it has proved itself for the address.
    struct Device {
        const std::string& id;
        bool isKnown;
    };

    bool MayTry(const std::string& address, const Device& device, double now) const;
    void Record(const std::string& address, const Device& device, bool wasRight, double now);
    /// For a new password.
    void Clear(const std::string& address);

private:
    struct Strikes {
        int wrongInARow = 0;
        double lastWrong = 0;
        /// Unix seconds.
        double waitsUntil = 0;
    };

    /// The wrong passwords of unknown devices in one quarter of an hour.
    struct Window {
        double start = 0;
        int wrong = 0;
    };

    void Forget(double now);

    std::map<std::pair<std::string, std::string>, Strikes> strikes_;
    std::map<std::string, Window> windows_;
    double lastForgotten_ = 0;
};

} // namespace LocalServer
