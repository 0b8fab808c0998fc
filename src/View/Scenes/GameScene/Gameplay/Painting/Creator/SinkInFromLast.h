#pragma once

#include "View/UIKit.h"

/// Sinks a row of cards in, one shortly after the other, beginning with the last.
inline Sequence SinkInFromLast(Owner owner, const NodeList& cards) {
    std::vector<Tween> sinks;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        sinks.push_back(TweenLibrary::SinkIn(*card, 0.3f, 4));
    }
    return SequenceBuilder::StackTweens(owner, sinks, 0.1f);
}
