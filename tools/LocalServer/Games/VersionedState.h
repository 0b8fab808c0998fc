#pragma once

#include "LocalServer/Wire/Fields.h"

#include <nlohmann/json.hpp>

namespace LocalServer {

/// A game state with its version. The server never runs the rules: all it reads of a state is
/// whose turn it is and whether the game is over.
struct VersionedState {
    explicit VersionedState(const Fields& fields);

    Json ToJson() const;
    /// Empty when the state names nobody.
    std::string playerOnTurn() const;
    bool isEnded() const;

    Json state;
    int moveIndex;
    int actionIndex;
};

} // namespace LocalServer
