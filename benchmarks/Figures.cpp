/*
 * Collects figures in the order they are added, printing each at once and all of them again in
 * aligned columns at the end.
 */
#include "Figures.h"

#include <fmt/core.h>

#include <algorithm>

void FigureTable::Add(Figure figure) {
    fmt::print("{}: {}{}{}\n", figure.name, figure.measured,
               figure.limit.empty() ? "" : " (at most " + figure.limit + ")", figure.holds ? "" : ", MISSED");
    // Output to a pipe or file is buffered in blocks; without the flush, finished figures could be
    // lost if a later measurement crashed.
    std::fflush(stdout);
    figures_.push_back(std::move(figure));
}

void FigureTable::AddMissing(std::string name, std::string limit, std::string reason) {
    // A missing figure never holds, so it makes allHold() false.
    Add({std::move(name), "not measured: " + std::move(reason), std::move(limit), false});
}

void FigureTable::Print() const {
    // Column widths need a pass over all figures before the first row can be printed.
    std::size_t nameWidth = 0;
    std::size_t measuredWidth = 0;
    for (const Figure& figure : figures_) {
        nameWidth = std::max(nameWidth, figure.name.size());
        measuredWidth = std::max(measuredWidth, figure.measured.size());
    }
    fmt::print("\n{:<{}}  {:<{}}  {}\n", "Figure", nameWidth, "Measured", measuredWidth, "At most");
    for (const Figure& figure : figures_) {
        fmt::print("{:<{}}  {:<{}}  {}{}\n", figure.name, nameWidth, figure.measured, measuredWidth, figure.limit,
                   figure.holds ? "" : "  MISSED");
    }
}

// True for an empty table.
bool FigureTable::allHold() const {
    return std::ranges::all_of(figures_, &Figure::holds);
}
