#pragma once

#include "Platform/Core/Geometry.h"

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Platform {

/// The command line, which describes the device that the app runs on.
struct Options {
    /// Its message is one line for the player.
    class Error : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Takes the arguments without the program's name.
    static Options Parse(std::span<const std::string_view> arguments);
    static std::string HelpText();

    std::optional<PixelSize> screenSize;
    bool isDesktop = false;
    std::optional<std::filesystem::path> dataFolder;
    int serverPort = 8000;
    std::optional<std::filesystem::path> trustFile;
    bool wantsHelp = false;
};

} // namespace Platform
