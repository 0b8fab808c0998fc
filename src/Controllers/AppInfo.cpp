/*
 * Joins the built-in host and the port reported by the running engine into a secure WebSocket
 * address, and hands out the push id.
 */
#include "Controllers/AppInfo.h"

#include "BuildSettings.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"

#include <fmt/core.h>

std::string AppInfo::productionServerUrl() {
    const int port = Platform::Engine::Current().services().system.serverPort();
    return fmt::format("wss://{}:{}/varnel/1.0/server", BuildSettings::serverHost, port);
}

std::string AppInfo::pushServiceAppId() {
    return std::string(BuildSettings::pushAppId);
}
