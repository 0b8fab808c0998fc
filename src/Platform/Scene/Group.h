#pragma once

#include "Platform/Scene/Node.h"

namespace Platform {

/// Opacity and interaction for a whole subtree.
class Group : public Component {
public:
    /// Whether the groups on and above the node leave its controls unmuted.
    static bool AllowsInteraction(const Node& node);

    /// What the groups on and above the node multiply its graphics' alpha by.
    static float AlphaOf(const Node& node);

    /// Multiplies down the tree. At 0 the subtree still takes hits.
    float alpha = 1;

    /// Off mutes the controls inside, which still block the pointer.
    bool interactable = true;

    /// Off lets the pointer through.
    bool takesHits = true;
    bool ignoresParentGroups = false;

private:
    void Register(ListedComponents& listed) final { listed.group = this; }
};

} // namespace Platform
