/*
 * Turns the command line into an `Options`, reading from left to right, and throws an
 * `Options::Error` at the first argument that it cannot use. The helpers check one kind of value
 * each and name the option in their message, so nothing half valid gets into the result. An option
 * given twice keeps its last value.
 */
#include "Platform/Device/Options.h"

#include "Platform/Services/CrashReportFile.h"

#include <fmt/core.h>

#include <charconv>

namespace Platform {
namespace {

constexpr PixelSize smallestScreen{320, 240};
constexpr int longestScreenSide = 8192;

// The whole text must be the number: "80a" stops before the end, and an empty text or one too
// large for an `int` sets the error.
std::optional<int> ParseInRange(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const bool isValid = error == std::errc() && end == text.end() && value >= lowest && value <= highest;
    return isValid ? std::optional(value) : std::nullopt;
}

PixelSize ParseScreenSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross != std::string_view::npos) {
        const auto width = ParseInRange(text.substr(0, cross), smallestScreen.width, longestScreenSide);
        // The width is the height's upper limit, which is what makes the size landscape: 720x1280
        // fails, as 1280 is over 720. Without a valid width the limit is 0, below the lowest
        // height, so the height fails too.
        const auto height = ParseInRange(text.substr(cross + 1), smallestScreen.height, width.value_or(0));
        if (width && height) {
            return {*width, *height};
        }
    }
    throw Options::Error(fmt::format("--screen takes a landscape size such as 1280x720, not \"{}\".", text));
}

int ParsePort(std::string_view text) {
    if (const auto port = ParseInRange(text, 1, 65535)) {
        return *port;
    }
    throw Options::Error(fmt::format("--server-port takes a number from 1 to 65535, not \"{}\".", text));
}

std::filesystem::path ExistingFile(std::string_view text) {
    // The overload with an error code answers false for a path that cannot be examined, where the
    // other would throw a file system error instead of this message.
    if (std::error_code error; !std::filesystem::is_regular_file(text, error)) {
        throw Options::Error(fmt::format("--trust takes a certificate file, and there is none at \"{}\".", text));
    }
    return text;
}

} // namespace

Options Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    // The loop has no step of its own: reading a name moves `next` on, and `takeValue` moves it
    // past the value. A value is not checked for being an option, so `--data-dir --desktop` names
    // a folder.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        const auto takeValue = [&] {
            if (next == arguments.end() || next->empty()) {
                throw Error(fmt::format("{} needs a value.", name));
            }
            return *next++;
        };

        if (name == "--screen") {
            options.screenSize = ParseScreenSize(takeValue());
        } else if (name == "--desktop") {
            options.isDesktop = true;
        } else if (name == "--data-dir") {
            options.dataFolder = takeValue();
        } else if (name == "--server-port") {
            options.serverPort = ParsePort(takeValue());
        } else if (name == "--trust") {
            options.trustFile = ExistingFile(takeValue());
        } else if (name == "--help") {
            // Parsing goes on, so a wrong argument after this one is still reported.
            options.wantsHelp = true;
        } else {
            throw Error(fmt::format("There is no option \"{}\"; --help lists them.", name));
        }
    }
    return options;
}

std::string Options::HelpText() {
    // The port is read from a default `Options`, so the text follows the member's initial value.
    return fmt::format(R"(Options:
  --screen WxH       the screen's size (default: the largest 16:9 that fits comfortably)
  --desktop          the desktop layouts, with a choice of resolution and full screen
  --data-dir DIR     where games and settings are kept (default: $XDG_DATA_HOME/varnel or ~/.local/share/varnel)
  --server-port N    the game server's port (default: {})
  --trust FILE       certificates to trust besides the system's
  --help             this text

Faults are recorded in {} in the data folder.
)",
                       Options().serverPort, CrashReportFile::fileName);
}

} // namespace Platform
