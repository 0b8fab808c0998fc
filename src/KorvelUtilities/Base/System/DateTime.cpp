/*
 * Converts between `DateTime` and ISO 8601 text. Output is in UTC with a trailing Z; input may
 * carry an offset, which is subtracted to reach UTC.
 */
#include "KorvelUtilities/Base/System/DateTime.h"

#include <fmt/format.h>
#include <re2/re2.h>

namespace KorvelUtilities::Base {

using namespace std::chrono;

namespace {

// Signed 64-bit nanoseconds around 1970 run from late 1677 into 2262. Keeping to whole years
// inside that leaves room for any offset the pattern accepts.
constexpr year earliestYear{1678};
constexpr year latestYear{2261};

std::string FractionText(nanoseconds fraction) {
    // Counts units of 100 ns, dropping anything finer. 250 ms gives ".2500000", trimmed to ".25";
    // zero shrinks to "." and becomes empty.
    auto text = fmt::format(".{:07}", fraction.count() / 100);
    text.erase(text.find_last_not_of('0') + 1);
    return text == "." ? "" : text;
}

nanoseconds FractionOf(std::string digits) {
    // Pads or cuts to nanoseconds: "25" becomes 250000000, and an absent fraction becomes zero.
    digits.resize(9, '0');
    return nanoseconds(std::stol(digits));
}

/// `zone` is empty, "Z", or of the form "+01:30".
minutes OffsetOf(const std::string& zone) {
    if (zone.size() <= 1) {
        return {};
    }
    const minutes offset = hours(std::stoi(zone.substr(1, 2))) + minutes(std::stoi(zone.substr(4, 2)));
    return zone.front() == '-' ? -offset : offset;
}

} // namespace

std::string ToIso8601(DateTime time) {
    // `floor` rounds towards the past, so the time of day stays non-negative before 1970.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss<nanoseconds> clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), FractionText(clock.subseconds()));
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    static const RE2 pattern(
        R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d+))?(Z|[+-]\d\d:\d\d|))");
    int yearNumber = 0;
    unsigned monthNumber = 0;
    unsigned dayNumber = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string fraction;
    std::string zone;
    if (!RE2::FullMatch(text, pattern, &yearNumber, &monthNumber, &dayNumber, &hour, &minute, &second, &fraction,
                        &zone)) {
        return std::nullopt;
    }

    const auto date = year(yearNumber) / month(monthNumber) / day(dayNumber);
    // `ok` rejects days the pattern lets through, such as 30 February.
    if (!date.ok() || date.year() < earliestYear || date.year() > latestYear) {
        return std::nullopt;
    }
    // 17:05 at +01:30 is 15:35 UTC.
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + FractionOf(fraction) - OffsetOf(zone);
}

} // namespace KorvelUtilities::Base
