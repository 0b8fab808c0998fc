#pragma once

#include <string_view>

namespace Platform {

/// Writes one line on the standard error at once, whatever listens to the log. What the app refuses or makes anew
/// among the player's files goes here too, so that it leaves a trace from the first moment of the start, before any
/// log is kept. Line ends inside become blanks; the program's name leads.
void SayOnStandardError(std::string_view line);

} // namespace Platform
