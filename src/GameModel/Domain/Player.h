#pragma once

#include "KorvelUtilities/BGEngine/Model/PlayerId.h"

// The engine's name for a player is also the game's.
using KorvelUtilities::BGEngine::PlayerId;
