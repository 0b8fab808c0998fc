/*
 * Converts between Base::DateTime and seconds held as a double. The way back to a date rounds to
 * the nearest microsecond, so 1.2345678 seconds becomes 1.234568.
 */
#pragma once

#include "KorvelUtilities/Base/System/DateTime.h"

/// Between dates and seconds since 1970-01-01 00:00:00 UTC.
namespace KorvelUtilities::Server::UnixTime {

inline constexpr Base::DateTime unixEpochStart{};

inline double TimestampFromDateTime(Base::DateTime time) {
    return std::chrono::duration<double>(time - unixEpochStart).count();
}

inline Base::DateTime UtcDateTimeForTimestamp(double seconds) {
    return unixEpochStart + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

} // namespace KorvelUtilities::Server::UnixTime
