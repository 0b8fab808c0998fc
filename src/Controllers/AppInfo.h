#pragma once

#include <string>

/// What was fixed when the app was built.
namespace AppInfo {

/// The one server address that the app uses. Only its port can be changed, at start-up.
std::string productionServerUrl();
std::string pushServiceAppId();

} // namespace AppInfo
