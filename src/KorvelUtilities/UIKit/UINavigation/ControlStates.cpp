#include "KorvelUtilities/UIKit/UINavigation/ControlStates.h"

#include "Platform/Scene/ScrollArea.h"

#include <functional>

namespace KorvelUtilities::UIKit {

namespace {

/// Calls `visit` with each node below `node` that stays, and its path of names; a name that its siblings share has its
/// place among them added.
void VisitBelow(Node& node, const std::string& path, const std::function<void(Node&, const std::string&)>& visit) {
    std::map<std::string, int> seen;
    for (const auto& child : node.children()) {
        if (child->isBeingDestroyed()) {
            continue;
        }
        const std::string childPath = path + "/" + child->name + "#" + std::to_string(seen[child->name]++);
        visit(*child, childPath);
        VisitBelow(*child, childPath, visit);
    }
}

} // namespace

ControlStates ControlStates::Of(Node& root) {
    ControlStates states;
    VisitBelow(root, {}, [&states](Node& node, const std::string& path) {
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
    VisitBelow(root, {}, [this](Node& node, const std::string& path) {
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
