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
/// What the parent passes to a child that runs a program and reports that program's own peak memory.
inline constexpr std::string_view peakOption = "--peak-of";

/// In the child: runs the task in a window, and prints its figures a line each as "name value". A task against a
/// server is given how long to run, the server's port and the certificate to trust.
void RunChild(std::string_view task, const std::filesystem::path& dataFolder,
              std::span<const std::string_view> serverArguments);

/// In the child: runs the command, with its output sent to the standard error, and prints its peak memory as
/// "peakMiB value". A child of the parent's would carry the parent's own peak, which the kernel keeps through an exec.
void RunMeasuringPeak(std::span<const std::string_view> command);

/// In the parent: starts the program for each task and adds the figures.
void Measure(FigureTable& table, const std::filesystem::path& program);

/// Only the figures of the app against a server that floods it, which take minutes.
void MeasureFlood(FigureTable& table, const std::filesystem::path& program);

/// Only the figure of the app against a server that behaves and sends many pushes fast.
void MeasureFastServer(FigureTable& table, const std::filesystem::path& program);

/// Only the figure of the app against a server that pushes a few messages at once that unpack to nearly the most.
void MeasureLongPushes(FigureTable& table, const std::filesystem::path& program);

} // namespace WindowFigures
