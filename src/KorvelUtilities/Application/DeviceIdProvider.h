#pragma once

#include <optional>
#include <string>

namespace KorvelUtilities::Application {

/// The device's identifier, if it has one. It is the device account's credential: keep it out of logs.
class DeviceIdProvider {
public:
    static std::optional<std::string> uuid() { return UUIDForDefaultDevice(); }
    static std::optional<std::string> UUIDForDefaultDevice();
};

} // namespace KorvelUtilities::Application
