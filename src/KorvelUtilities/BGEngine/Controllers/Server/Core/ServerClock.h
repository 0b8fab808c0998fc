#pragma once

#include "KorvelUtilities/Base/System/DateTime.h"

namespace KorvelUtilities::Server {

/// The server's time, as an offset from the device's. Timestamps are Unix seconds.
class ServerClock {
public:
    double currentLocalTimestamp() const;

    /// The device's time until it is first set.
    double currentTimestamp() const { return currentLocalTimestamp() - offsetToLocalTime_; }
    void SetCurrentTimestamp(double serverTime) { offsetToLocalTime_ = currentLocalTimestamp() - serverTime; }

    Base::DateTime currentDateTime() const;

private:
    double offsetToLocalTime_ = 0;
};

} // namespace KorvelUtilities::Server
