#pragma once

#include "Figures.h"

#include <filesystem>
#include <string_view>

/// The figures that need a real window and GL context on the current display. Each is taken in a fresh process of
/// this program, started with software rendering.
namespace WindowFigures {

/// What the parent process passes to find its child.
inline constexpr std::string_view childOption = "--in-window";

/// In the child: runs the task in a window, and prints its figures a line each as "name value".
void RunChild(std::string_view task, const std::filesystem::path& dataFolder);

/// In the parent: starts the program for each task and adds the figures.
void Measure(FigureTable& table, const std::filesystem::path& program);

} // namespace WindowFigures
