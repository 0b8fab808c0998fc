#pragma once

#include "Figures.h"

/// The figures of the whole app on the test device: the real engine and app on a hand-driven clock, timed by the real
/// clock. Each starts an app of its own.
namespace AppFigures {

/// The frames of a five-seat board while cards fly, and of the sandbox's row of cards while it scrolls; then the board
/// drawn by the real renderer against one full-screen picture.
void MeasureBoardAndSandbox(FigureTable& table);

/// Every frame of a whole five-seat game, from the menu to the final scores.
void MeasureWholeGame(FigureTable& table);

/// Twenty games in one run, each from the menu to the final scores and back.
void MeasureGrowth(FigureTable& table);

} // namespace AppFigures
