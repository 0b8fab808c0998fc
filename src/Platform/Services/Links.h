#pragma once

#include <string>

namespace Platform {

/// Opens a link in the desktop's browser or mail program. An unset link, or one that nothing opens, logs a warning.
void OpenLink(const std::string& url);

} // namespace Platform
