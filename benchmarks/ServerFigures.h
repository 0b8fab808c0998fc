#pragma once

#include "Figures.h"

#include <filesystem>

/// The figures of the local server under load, each against a fresh varnel-server process on loopback, driven by
/// real clients on threads of their own.
namespace ServerFigures {

/// `program` is the varnel-server to measure.
void Measure(FigureTable& table, const std::filesystem::path& program);

} // namespace ServerFigures
