#pragma once

#include <string>

/// A choice of the root menu. Each but `Quit` opens a tab.
enum class MainMenuRootOption { Resume, Play, Profile, Options, MoreGames, Quit };

namespace Texts::UI::MainMenu {
std::string ButtonTitle(MainMenuRootOption option);
}
