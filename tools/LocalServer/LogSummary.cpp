#include "LocalServer/LogSummary.h"

namespace LocalServer {
namespace {

constexpr double intervalSeconds = 60;
/// The lines come from the server's own texts, so there are few kinds; this is for the unforeseen.
constexpr std::size_t maxKinds = 100;
constexpr const char* otherKinds = "Other faults";

} // namespace

void LogSummary::Write(const std::string& kind, const std::string& line) {
    const double now = clock_();
    if (now >= minuteStart_ + intervalSeconds) {
        ReportHeldBack();
        minuteStart_ = now;
    }
    const bool isKnownKind = counts_.size() < maxKinds || counts_.contains(kind);
    Count& count = counts_[isKnownKind ? kind : otherKinds];
    if (count.written < (isKnownKind ? linesOfAKindEachMinute_ : 1)) {
        ++count.written;
        log_(isKnownKind ? line : otherKinds);
    } else {
        ++count.heldBack;
    }
}

void LogSummary::ReportHeldBack() {
    for (const auto& [kind, count] : counts_) {
        if (count.heldBack > 0) {
            log_(kind + " (" + std::to_string(count.heldBack) + " more times in that minute)");
        }
    }
    counts_.clear();
}

} // namespace LocalServer
