/*
 * Sets up what local and online games share, and turns the nullable pointer from
 * sharedDependencies() into a reference, throwing an error that names the game when it is null.
 */
#include "KorvelUtilities/BGEngine/Model/Game.h"

#include <stdexcept>

namespace KorvelUtilities::BGEngine {

Game::Game(std::string id, std::unique_ptr<const IGameControlInfoDelegate> controlInfoDelegate)
    : id_(std::move(id)), controlInfo_(*this, std::move(controlInfoDelegate)) {}

GameDependencies& Game::dependencies() const {
    if (!hasDependencies()) {
        throw std::logic_error("The game has no state yet. gameId: " + id_);
    }
    return *sharedDependencies();
}

} // namespace KorvelUtilities::BGEngine
