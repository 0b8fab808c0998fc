#pragma once

#include "Platform/Core/DisposeBag.h"

namespace KorvelUtilities::SceneKit {

/// Owns what must end as soon as the app decides to leave the scene, before the outgoing animation. Scene navigation
/// clears it.
Platform::DisposeBag& ActiveSceneDisposeBag();

} // namespace KorvelUtilities::SceneKit
