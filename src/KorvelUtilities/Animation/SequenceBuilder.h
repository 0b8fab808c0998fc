#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::Animation::SequenceBuilder {

/// Starts the tweens `spacing` seconds apart, so that they overlap when they are longer than that.
Sequence StackTweens(Owner owner, const std::vector<Tween>& tweens, float spacing);

/// Starts the tweens together.
Sequence JoinTweens(Owner owner, const std::vector<Tween>& tweens);

} // namespace KorvelUtilities::Animation::SequenceBuilder
