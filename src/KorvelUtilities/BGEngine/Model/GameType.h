#pragma once

namespace KorvelUtilities::BGEngine {

/// The kinds of game that the menus offer.
enum class GameType { Tutorial, Solo, Local, Online };

} // namespace KorvelUtilities::BGEngine
