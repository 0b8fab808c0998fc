#pragma once

#include <array>

namespace KorvelUtilities::BGEngine {

/// The strength of a computer player.
enum class AIDifficulty { Easy, Medium, Hard };

constexpr auto EnumNames(AIDifficulty) {
    return std::array{"Easy", "Medium", "Hard"};
}

} // namespace KorvelUtilities::BGEngine
