#include "Platform/Core/StandardError.h"
#include "Platform/Device/Desktop.h"
#include "Platform/Device/QuitSignals.h"
#include "View/Application/StartVarnel.h"

#include <fmt/core.h>

#include <csignal>

namespace {

constexpr int badOptionExitCode = 2;

void Play(const Platform::Options& options) {
    // A closed connection or a full disk is an error for the code that writes, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    Platform::Desktop desktop("Varnel", options);
    desktop.SetIcon("Images/2x/Icons/AppIcon");
    StartVarnel();
    desktop.frameLoop().Run();
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        const Platform::QuitSignalWatch quitSignals;
        const auto options =
            Platform::Options::Parse(std::vector<std::string_view>(arguments + 1, arguments + argumentCount));
        if (options.wantsHelp) {
            fmt::print("Varnel, a board game about painting.\n\n{}", Platform::Options::HelpText());
        } else {
            Play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Through the one writer that keeps what an option or a path holds from driving the terminal.
        Platform::SayOnStandardError(error.what());
        return dynamic_cast<const Platform::Options::Error*>(&error) ? badOptionExitCode : EXIT_FAILURE;
    }
}
