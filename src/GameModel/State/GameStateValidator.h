#pragma once

struct GameState;

/// States come from files and from other people's devices, while the rules and the screens take their
/// shape for granted.
namespace GameStateValidator {

/// Throws `std::invalid_argument` for a state that the rules cannot make.
void Validate(const GameState& state);

} // namespace GameStateValidator
