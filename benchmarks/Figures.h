#pragma once

#include <string>
#include <vector>

/// A measured figure of the whole app beside the most that it may be.
struct Figure {
    std::string name;
    std::string measured;
    std::string limit;
    bool holds = false;
};

/// Prints the figures as they come, and a table of them all at the end.
class FigureTable {
public:
    void Add(Figure figure);

    /// For a figure that could not be measured here, and why.
    void AddMissing(std::string name, std::string limit, std::string reason);

    void Print() const;
    bool allHold() const;

private:
    std::vector<Figure> figures_;
};
