#pragma once

#include "LocalServer/Wire/Fields.h"

#include <optional>
#include <string>

namespace LocalServer {

/// What one game adds to a player's totals.
struct Increment {
    explicit Increment(const Fields& fields);

    bool wasAbandoned;
    bool wasFinished;
    bool hasWon;
    std::optional<int> points;
};

/// A player's totals are stored in the form in which they are sent.
Json EmptyTotals();
void AddToTotals(Json& totals, const std::string& gameId, const Increment& increment);

} // namespace LocalServer
