#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "Platform/Scene/Group.h"

namespace KorvelUtilities::Animation {

inline namespace VarnelGroupExtensions {

/// Fades a group so that it takes no hits while invisible, is muted from the start if it is to be, and is unmuted
/// only at the end. When it starts, it ends the group's older fades of this kind.
Sequence FadeAndUpdateInteractable(Platform::Group* group, float endValue, bool interactable, float duration);

} // namespace VarnelGroupExtensions

} // namespace KorvelUtilities::Animation
