/*
 * Keeps released elements under one inactive node that outlives scene changes, with a separate
 * list for each type. Release adds to the back of a list and TakeReleased takes from the back, so
 * the element released last is reused first.
 */
#include "KorvelUtilities/UIKit/UIUtilities/Pool.h"

#include "KorvelUtilities/EngineCore/NodeExtensions.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

namespace {

Ref<Pool> instance;

Pool& InstanceCreatedOnDemand() {
    if (!instance) {
        Node& node = Node::Create("Pool");
        node.SurviveSceneChanges();
        node.SetActive(false);
        instance = node.AddComponent<Pool>();
    }
    return *instance;
}

bool IsUsable(const Ref<UIElement>& element) {
    return element && !element->node().isBeingDestroyed() && !element->lifetime().isDisposed();
}

} // namespace

void Pool::Release(const Ref<UIElement>& item) {
    if (!IsUsable(item)) {
        return;
    }
    UIElement& element = *item;
    Pool& pool = InstanceCreatedOnDemand();
    // On a reference, `typeid` gives the element's actual class, so it lands in the list that Take
    // searches for that class.
    auto& released = pool.pools_[typeid(element)];
    // Listed twice, one element would be handed to two takers.
    if (std::ranges::find(released, item) != released.end()) {
        return;
    }
    element.SetActive(false);
    element.node().SetParent(pool);
    released.push_back(item);
}

void Pool::Flush() {
    if (!instance) {
        return;
    }
    // The lists are emptied before the nodes go, so no element can be taken while it is being
    // destroyed.
    instance->pools_.clear();
    for (const auto& child : instance->node().children()) {
        EngineCore::DeactivateAndDestroy(*child);
    }
}

UIElement* Pool::TakeReleased(std::type_index type) {
    auto& released = InstanceCreatedOnDemand().pools_[type];
    // Elements can be destroyed while they lie in the pool; after this, the last one left is fit
    // to hand out.
    std::erase_if(released, [](const auto& element) { return !IsUsable(element); });
    if (released.empty()) {
        return nullptr;
    }
    UIElement* element = released.back().get();
    released.pop_back();
    return element;
}

} // namespace KorvelUtilities::UIKit
