/*
 * Places tweens in one sequence at evenly growing start times: with a spacing of 0.5, three tweens
 * start at 0, 0.5 and 1. An empty list gives an empty sequence.
 */
#include "KorvelUtilities/Animation/SequenceBuilder.h"

namespace KorvelUtilities::Animation::SequenceBuilder {

Sequence StackTweens(Owner owner, const std::vector<Tween>& tweens, float spacing) {
    Sequence sequence(owner);
    for (std::size_t index = 0; index < tweens.size(); ++index) {
        sequence.Insert(spacing * static_cast<float>(index), tweens[index]);
    }
    return sequence;
}

Sequence JoinTweens(Owner owner, const std::vector<Tween>& tweens) {
    return StackTweens(owner, tweens, 0);
}

} // namespace KorvelUtilities::Animation::SequenceBuilder
