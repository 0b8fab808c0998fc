#pragma once

#include <string_view>

namespace KorvelUtilities::BGEngine::AppVersion {

/// Compares dotted numeric versions from the left; "1.2" is lower than "1.2.0". False when either is malformed.
bool IsLower(std::string_view version, std::string_view other);

} // namespace KorvelUtilities::BGEngine::AppVersion
