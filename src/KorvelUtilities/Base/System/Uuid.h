#pragma once

#include <string>

namespace KorvelUtilities::Base {

/// A new random UUID (RFC 4122, version 4) as 36 lowercase characters.
std::string NewUuid();

} // namespace KorvelUtilities::Base
