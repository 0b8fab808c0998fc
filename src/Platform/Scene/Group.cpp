/*
 * Works out a node's interaction and opacity by walking from it up to the root.
 */
#include "Platform/Scene/Group.h"

namespace Platform {

bool Group::AllowsInteraction(const Node& node) {
    for (const Node* current = &node; current; current = current->parent()) {
        const Group* group = current->listed().group;
        // The nearest group that is off or ignores its parents decides; groups that are merely on
        // leave it to those above.
        if (group && (!group->interactable || group->ignoresParentGroups)) {
            return group->interactable;
        }
    }
    return true;
}

float Group::AlphaOf(const Node& node) {
    float alpha = 1;
    for (const Node* current = &node; current; current = current->parent()) {
        if (const Group* group = current->listed().group) {
            // A group's own alpha counts before the walk stops: 0.5 under 0.8 gives 0.4, or 0.5
            // when it ignores its parents.
            alpha *= group->alpha;
            if (group->ignoresParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

} // namespace Platform
