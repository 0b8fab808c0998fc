#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Writes one line on the standard error at once, whatever listens to the log. What the app refuses or makes anew
/// among the player's files goes here too, so that it leaves a trace from the first moment of the start, before any
/// log is kept. The line is shown as `ShownOnATerminal` shows it; the program's name leads.
void SayOnStandardError(std::string_view line);

/// The line as a terminal may show it without obeying any of it, for a path may hold anything: line ends become
/// blanks, and controls, the marks that reorder text and bytes that are no UTF-8 are written out as `\x1b`, `\u202e`.
std::string ShownOnATerminal(std::string_view line);

} // namespace Platform
