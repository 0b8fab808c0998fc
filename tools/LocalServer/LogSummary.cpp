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
    const bool isKnownKind = heldBack_.size() < maxKinds || heldBack_.contains(kind);
    if (const auto [entry, isNew] = heldBack_.try_emplace(isKnownKind ? kind : otherKinds, 0); isNew) {
        log_(isKnownKind ? line : otherKinds);
    } else {
        ++entry->second;
    }
}

void LogSummary::ReportHeldBack() {
    for (const auto& [line, count] : heldBack_) {
        if (count > 0) {
            log_(line + " (" + std::to_string(count) + " more times in that minute)");
        }
    }
    heldBack_.clear();
}

} // namespace LocalServer
