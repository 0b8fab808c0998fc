/*
 * Reads the device's UTC time as Unix seconds and turns the offset-corrected server time back into
 * a date.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerClock.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/UnixTime.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"

namespace KorvelUtilities::Server {

double ServerClock::currentLocalTimestamp() const {
    return UnixTime::TimestampFromDateTime(Platform::Engine::Current().services().system.utcNow());
}

Base::DateTime ServerClock::currentDateTime() const {
    // Goes through `currentTimestamp()`, so an offset set later shows at the next call.
    return UnixTime::UtcDateTimeForTimestamp(currentTimestamp());
}

} // namespace KorvelUtilities::Server
