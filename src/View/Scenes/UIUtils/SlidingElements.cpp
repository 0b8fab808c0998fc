/*
 * Remembers where nodes belong and moves them all between there and their hidden places.
 */
#include "View/Scenes/UIUtils/SlidingElements.h"

void SlidingElements::Remember(AnyNode node, Vec2 hiddenOffset) {
    // Drops an older entry of the same node, which would otherwise get two competing moves.
    std::erase_if(elements_, [node](const Element& element) { return element.node.get() == &*node; });
    elements_.push_back({&*node, node->localPosition(), hiddenOffset});
}

Tween SlidingElements::Move(Owner owner, bool moveIn, float duration) const {
    const Sequence sequence(owner);
    for (const Element& element : elements_) {
        const Vec2 end = moveIn ? element.place : element.place + element.hiddenOffset;
        const Ease ease = moveIn ? Ease::OutCubic : Ease::InCubic;
        // All start at 0 and so move together.
        sequence.Insert(0, Tweens::MoveLocal(element.node, end, duration).SetEase(ease));
    }
    return sequence;
}
