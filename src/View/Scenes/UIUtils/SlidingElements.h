#pragma once

#include "View/UIKit.h"

/// The parts of a screen that slide in to their places when it opens, and out of sight when it closes.
class SlidingElements {
public:
    /// Takes the node's present position as its place; out of sight it is `hiddenOffset` from there. Call it again
    /// after laying the node out anew.
    void Remember(AnyNode node, Vec2 hiddenOffset);

    Tween Move(Owner owner, bool moveIn, float duration) const;

private:
    struct Element {
        Ref<Node> node;
        Vec2 place;
        Vec2 hiddenOffset;
    };

    std::vector<Element> elements_;
};
