#include "Platform/Core/StandardError.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace Platform {

void SayOnStandardError(std::string_view line) {
    std::string text = std::string(program_invocation_short_name) + ": ";
    for (const char character : line) {
        text += character == '\n' || character == '\r' ? ' ' : character;
    }
    text += '\n';
    // In one call wherever the system allows, so that the lines of several threads do not mix.
    for (std::string_view rest = text; !rest.empty();) {
        const auto count = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
}

} // namespace Platform
