/*
 * Turns the system service's "n/a" into an empty optional, so callers cannot mistake that text for
 * a real identifier.
 */
#include "KorvelUtilities/Application/DeviceIdProvider.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"

namespace KorvelUtilities::Application {

std::optional<std::string> DeviceIdProvider::UUIDForDefaultDevice() {
    auto id = Platform::Engine::Current().services().system.deviceId();
    if (id == "n/a") {
        return std::nullopt;
    }
    return id;
}

} // namespace KorvelUtilities::Application
