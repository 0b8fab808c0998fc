#pragma once

#include "Figures.h"

#include <filesystem>
#include <span>
#include <string_view>

/// The figures that need a real window and GL context on the current display. Each is taken in a fresh process of
/// this program, started with software rendering.
namespace WindowFigures {

/// What the parent process passes to find its child.
inline constexpr std::string_view childOption = "--in-window";

/// In the child: runs the task in a window, and prints its figures a line each as "name value". A task against a
/// server is given how long to run, the server's port and the certificate to trust.
void RunChild(std::string_view task, const std::filesystem::path& dataFolder,
              std::span<const std::string_view> serverArguments);

/// In the parent: starts the program for each task and adds the figures.
void Measure(FigureTable& table, const std::filesystem::path& program);

/// Only the figures of the app against a server that floods it, which take minutes.
void MeasureFlood(FigureTable& table, const std::filesystem::path& program);

} // namespace WindowFigures
