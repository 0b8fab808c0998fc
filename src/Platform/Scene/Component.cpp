/*
 * Passes a component's short forms on to its node, and turns nodes and components into an
 * `AnyNode` that is never null.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Core/Engine.h"
#include "Platform/Scene/SceneManager.h"

namespace Platform {

DisposeBag& Component::lifetime() {
    return node().lifetime();
}

Vec2 Component::size() const {
    return node().size();
}

bool Component::isActive() const {
    return node().isActive();
}

void Component::SetActive(bool isActive) {
    node().SetActive(isActive);
}

bool Component::LateUpdate(float) {
    return false;
}

void Component::RequestLateUpdates() {
    Engine::Current().scenes().lateUpdaters_.emplace_back(this);
}

AnyNode::AnyNode(Node* node) : node_(node) {
    if (!node) {
        ThrowEmptyRef();
    }
}

// The pointer is tested before `node()` dereferences it; a null one goes on to the constructor
// above, which throws.
AnyNode::AnyNode(const Component* component) : AnyNode(component ? &component->node() : nullptr) {}

DisposeBag& AnyNode::lifetime() const {
    return node_->lifetime();
}

} // namespace Platform
