/*
 * Keeps two counts of wrong passwords in memory: one for each pair of address and device, and one
 * for each address over the devices that are not known. MayTry only reads them, so the caller asks
 * it before it checks a password and reports the outcome to Record. Times are passed in, and the
 * sweep of old entries runs from Record, so no timer is needed.
 */
#include "LocalServer/Users/PasswordThrottle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace LocalServer {
namespace {

constexpr int freeTries = 5;
constexpr double firstWaitSeconds = 30;
constexpr double longestWaitSeconds = 60 * 60;
constexpr double memorySeconds = 24 * 60 * 60;

constexpr int wrongPerWindow = 20;
constexpr double windowSeconds = 15 * 60;

constexpr double forgetEverySeconds = 60;
/// Every count is a hashed guess, so reaching this costs a guesser most of an hour of the workers'
/// time; beyond it the stalest tenth is forgotten.
constexpr std::size_t maxStrikes = 100'000;

} // namespace

bool PasswordThrottle::MayTry(const std::string& address, const Device& device, double now) const {
    if (const auto found = strikes_.find({address, device.id});
        found != strikes_.end() && now < found->second.waitsUntil) {
        return false;
    }
    // A known device is held back only by its own strikes, checked above. A window that has run
    // out counts as none, because a sweep may not have removed it yet.
    const auto window = windows_.find(address);
    return device.isKnown || window == windows_.end() || now >= window->second.start + windowSeconds ||
           window->second.wrong < wrongPerWindow;
}

void PasswordThrottle::Record(const std::string& address, const Device& device, bool wasRight, double now) {
    if (wasRight) {
        // The address's window stays as it is: one device's right password does not make room for
        // the guesses of others.
        strikes_.erase({address, device.id});
        return;
    }
    // This must come before the reference below is taken, since it may erase entries.
    Forget(now);
    Strikes& strikes = strikes_[{address, device.id}];
    strikes.lastWrong = now;
    if (++strikes.wrongInARow >= freeTries) {
        // The fifth wrong password in a row waits 30 s, the sixth 60 s and the eleventh 1,920 s;
        // the twelfth would wait 3,840 s and is cut to 3,600 s.
        const double wait = firstWaitSeconds * std::exp2(strikes.wrongInARow - freeTries);
        strikes.waitsUntil = now + std::min(wait, longestWaitSeconds);
    }
    if (!device.isKnown) {
        Window& window = windows_[address];
        // A window starts at its first wrong password, not at a fixed quarter of the clock. A new
        // entry starts at 0, so it too is set to now here.
        if (now >= window.start + windowSeconds) {
            window = {now, 0};
        }
        ++window.wrong;
    }
}

void PasswordThrottle::Clear(const std::string& address) {
    std::erase_if(strikes_, [&](const auto& entry) { return entry.first.first == address; });
    windows_.erase(address);
}

void PasswordThrottle::Forget(double now) {
    if (now >= lastForgotten_ + forgetEverySeconds) {
        lastForgotten_ = now;
        std::erase_if(strikes_, [now](const auto& entry) { return now >= entry.second.lastWrong + memorySeconds; });
        std::erase_if(windows_, [now](const auto& entry) { return now >= entry.second.start + windowSeconds; });
    }
    if (strikes_.size() >= maxStrikes) {
        std::vector<double> ages;
        ages.reserve(strikes_.size());
        for (const auto& [key, strikes] : strikes_) {
            ages.push_back(strikes.lastWrong);
        }
        const auto tenth = ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 10);
        // Only the element at this position has to be in its sorted place, which is cheaper than a
        // full sort. With 100,000 entries that is index 10,000, so at least 10,001 go, and ties
        // with it go as well.
        std::ranges::nth_element(ages, tenth);
        std::erase_if(strikes_, [stalest = *tenth](const auto& entry) { return entry.second.lastWrong <= stalest; });
    }
}

} // namespace LocalServer
