#pragma once

#include "Platform/Core/DisposeBag.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Ref.h"

namespace Platform {

class DrawingLayer;
class Graphic;
class Group;
class Mask;
class Node;
class ScrollArea;
class TextInput;

/// The components that are looked up on every node, each entered as it is added: those that drawing and hit-testing
/// ask for, and the controls whose state screens built anew take over. A node has at most one of each.
struct ListedComponents {
    DrawingLayer* layer = nullptr;
    Group* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    TextInput* textInput = nullptr;
    ScrollArea* scrollArea = nullptr;
};

/// A piece of behaviour or appearance that lives and ends with its node.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Valid from `Awake` on, not in the constructor.
    Node& node() const { return *node_; }

    /// The node's: whatever a component owns ends with its node.
    DisposeBag& lifetime();

    // Short forms for the node's most used operations.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    bool isActive() const;
    void SetActive(bool isActive);

protected:
    /// Runs when the component has been added to its node.
    virtual void Awake() {}

    /// Runs at the end of the frame in which the node is destroyed, while the whole subtree still exists.
    virtual void OnDestroy() {}

    /// Runs after the tweens of each frame once `RequestLateUpdates` has been called, while the node is active.
    /// Returns whether it needs another frame.
    virtual bool LateUpdate(float seconds);
    void RequestLateUpdates();

    /// Lets the listed kinds of component enter themselves in their node's list.
    virtual void Register(ListedComponents&) {}

private:
    friend class Node;
    friend class SceneManager;

    Node* node_ = nullptr;
};

/// A parameter that takes a node or any of its components, by reference, pointer or `Ref`. Never store one.
class AnyNode {
public:
    AnyNode(Node& node) : node_(&node) {}
    AnyNode(const Component& component) : node_(&component.node()) {}

    /// A null pointer throws, like an empty `Ref`.
    AnyNode(Node* node);
    AnyNode(const Component* component);

    template <class T>
    AnyNode(const Ref<T>& reference) : AnyNode(*reference) {}

    Node& operator*() const { return *node_; }
    Node* operator->() const { return node_; }
    DisposeBag& lifetime() const;

private:
    Node* node_;
};

} // namespace Platform
