#include "KorvelUtilities/UIKit/UINavigation/ControlStates.h"

#include "Platform/Scene/ScrollArea.h"

#include <functional>
#include <string>
#include <vector>

namespace KorvelUtilities::UIKit {

namespace {

bool HasState(const Node& node) {
    return node.GetComponent<Platform::TextInput>() || node.GetComponent<Platform::ScrollArea>();
}

/// Calls `visit` with each node below `node` that stays and has a state to keep.
void VisitControls(Node& node, const std::function<void(Node&)>& visit) {
    for (const auto& child : node.children()) {
        if (child->isBeingDestroyed()) {
            continue;
        }
        if (HasState(*child)) {
            visit(*child);
        }
        VisitControls(*child, visit);
    }
}

/// The names from below `root` down to `node`; a name that its siblings share has its place among them added. Only
/// the few controls have one made, so that a large scene is walked cheaply.
std::string PathOf(const Node& node, const Node& root) {
    std::vector<const Node*> line;
    for (const Node* at = &node; at && at != &root; at = at->parent()) {
        line.push_back(at);
    }
    std::string path;
    for (auto step = line.rbegin(); step != line.rend(); ++step) {
        const Node& at = **step;
        int place = 0;
        if (const Node* parent = at.parent()) {
            for (const auto& sibling : parent->children()) {
                if (sibling.get() == &at) {
                    break;
                }
                place += !sibling->isBeingDestroyed() && sibling->name == at.name;
            }
        }
        path += "/" + at.name + "#" + std::to_string(place);
    }
    return path;
}

} // namespace

ControlStates ControlStates::Of(Node& root) {
    ControlStates states;
    VisitControls(root, [&states, &root](Node& node) {
        const std::string path = PathOf(node, root);
        if (const auto* input = node.GetComponent<Platform::TextInput>()) {
            states.inputs_[path] = {input->text(), input->edit()};
        }
        if (const auto* scroll = node.GetComponent<Platform::ScrollArea>()) {
            states.scrolls_[path] = {scroll->normalizedPosition(), {scroll->Overflows(0), scroll->Overflows(1)}};
        }
    });
    return states;
}

void ControlStates::ApplyTo(Node& root) const {
    VisitControls(root, [this, &root](Node& node) {
        const std::string path = PathOf(node, root);
        if (auto* input = node.GetComponent<Platform::TextInput>(); input && inputs_.contains(path)) {
            const Input& kept = inputs_.at(path);
            input->SetText(kept.text);
            if (kept.edit) {
                input->ResumeEdit(*kept.edit);
            }
        }
        if (auto* scroll = node.GetComponent<Platform::ScrollArea>(); scroll && scrolls_.contains(path)) {
            const Scroll& kept = scrolls_.at(path);
            Vec2 position = scroll->normalizedPosition();
            for (const int axis : {0, 1}) {
                if (kept.overflows[axis]) {
                    position[axis] = kept.position[axis];
                }
            }
            scroll->SetNormalizedPosition(position);
        }
    });
}

} // namespace KorvelUtilities::UIKit
