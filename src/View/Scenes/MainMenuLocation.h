#pragma once

/// Where the main menu opens when a game is left.
enum class MainMenuLocation { Default, ResumeTab };
