#include "KorvelUtilities/UIKit/UINavigation/ControlStates.h"

#include "Platform/Scene/ScrollArea.h"

#include <functional>
#include <string>
#include <vector>

namespace KorvelUtilities::UIKit {

namespace {

/// The state-holding components of one node.
struct Control {
    Platform::TextInput* input = nullptr;
    Platform::ScrollArea* scroll = nullptr;
};

/// Calls `visit` with each node below `node` that stays and has a state to keep. The components are listed on their
/// nodes, so that a large scene is walked without searching each node's components.
void VisitControls(Node& node, const std::function<void(Node&, const Control&)>& visit) {
    for (const auto& child : node.children()) {
        if (child->isBeingDestroyed()) {
            continue;
        }
        const Control control{child->listed().textInput, child->listed().scrollArea};
        if (control.input || control.scroll) {
            visit(*child, control);
        }
        VisitControls(*child, visit);
    }
}

/// The names from below `root` down to `node`; a name that its siblings share has its place among them added. Only
/// the few controls have one made.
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
    VisitControls(root, [&states, &root](Node& node, const Control& control) {
        const std::string path = PathOf(node, root);
        if (control.input) {
            states.inputs_[path] = {control.input->text(), control.input->edit()};
        }
        if (control.scroll) {
            states.scrolls_[path] = {control.scroll->normalizedPosition(),
                                     {control.scroll->Overflows(0), control.scroll->Overflows(1)}};
        }
    });
    return states;
}

void ControlStates::ApplyTo(Node& root) const {
    if (inputs_.empty() && scrolls_.empty()) {
        return;
    }
    VisitControls(root, [this, &root](Node& node, const Control& control) {
        const std::string path = PathOf(node, root);
        if (const auto kept = inputs_.find(path); control.input && kept != inputs_.end()) {
            control.input->SetText(kept->second.text);
            if (kept->second.edit) {
                control.input->ResumeEdit(*kept->second.edit);
            }
        }
        if (const auto kept = scrolls_.find(path); control.scroll && kept != scrolls_.end()) {
            Vec2 position = control.scroll->normalizedPosition();
            for (const int axis : {0, 1}) {
                if (kept->second.overflows[axis]) {
                    position[axis] = kept->second.position[axis];
                }
            }
            control.scroll->SetNormalizedPosition(position);
        }
    });
}

} // namespace KorvelUtilities::UIKit
