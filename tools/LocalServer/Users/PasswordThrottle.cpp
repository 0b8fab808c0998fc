#include "LocalServer/Users/PasswordThrottle.h"

#include <algorithm>
#include <cmath>

namespace LocalServer {
namespace {

constexpr int freeTries = 5;
constexpr double firstWaitSeconds = 30;
constexpr double longestWaitSeconds = 60 * 60;
constexpr double memorySeconds = 24 * 60 * 60;

} // namespace

bool PasswordThrottle::MayTry(const std::string& userId, double now) const {
    const auto found = strikes_.find(userId);
    return found == strikes_.end() || now >= found->second.waitsUntil;
}

void PasswordThrottle::Record(const std::string& userId, bool wasRight, double now) {
    if (wasRight) {
        Clear(userId);
        return;
    }
    // Only accounts with a password get here, and each entry is soon forgotten, so this stays small.
    std::erase_if(strikes_, [now](const auto& entry) { return IsForgotten(entry.second, now); });
    Strikes& strikes = strikes_[userId];
    strikes.lastWrong = now;
    if (++strikes.wrongInARow >= freeTries) {
        const double wait = firstWaitSeconds * std::exp2(strikes.wrongInARow - freeTries);
        strikes.waitsUntil = now + std::min(wait, longestWaitSeconds);
    }
}

bool PasswordThrottle::IsForgotten(const Strikes& strikes, double now) {
    return now >= strikes.lastWrong + memorySeconds;
}

} // namespace LocalServer
