#pragma once

#include "Platform/Core/Geometry.h"
#include "Platform/Scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Scene;

/// A rectangle in the tree that makes up the screen. Its parent owns it; without one it belongs to a scene, or to the
/// app once it is marked to survive scene changes. Nothing derived from the fields is cached, so layout can be read
/// at any time, also on inactive and parentless nodes.
class Node final : public Referable {
public:
    /// A parentless node in the newest scene.
    static Node& Create(std::string name);

    ~Node();

    /// The node and its subtree go at the end of the frame. Asking twice is harmless.
    void Destroy();
    bool isBeingDestroyed() const { return isBeingDestroyed_; }

    /// Makes the node parentless and hands it to the app.
    void SurviveSceneChanges();

    DisposeBag& lifetime() { return lifetime_; }

    /// How many nodes exist, for finding leaks.
    static std::size_t liveCount();

    // The tree

    Node* parent() const { return parent_ && !parent_->isHolder_ ? parent_ : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* FindChild(std::string_view childName) const;

    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    /// Becomes the last child, keeping its anchored position, scale and rotation.
    void SetParent(AnyNode parent);

    /// Becomes the last child, staying where and as large as it is on screen.
    void SetParentKeepingWorldPlacement(AnyNode parent);

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool isActive() const { return isActive_; }
    bool isActiveInHierarchy() const;
    void SetActive(bool isActive) { isActive_ = isActive; }

    // Components

    /// The component wakes at once, even under an inactive parent.
    template <std::derived_from<Component> T, class... Arguments>
    T* AddComponent(Arguments&&... arguments) {
        return static_cast<T*>(Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first of that kind, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    template <class T>
    T* GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// The kinds of component that are asked for on every node, found without a search.
    const ListedComponents& listed() const { return listed_; }

    // The rectangle

    Vec2 size() const;
    Vec2 SizeWithin(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
    float width() const { return size().x; }
    float height() const { return size().y; }

    /// In the node's own space, whose origin is the pivot.
    Rect rect() const;

    /// The bottom-left corner from `anchorMin` and the top-right corner from `anchorMax`.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// The pivot's place, measured from the parent's pivot.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 position);

    /// The pivot's place in screen pixels.
    Vec2 worldPosition() const { return toWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 worldScale() const;
    Rect worldBounds() const { return toWorld().BoundsOf(rect()); }

    Affine ToParent(const Rect& parentRect) const;
    Affine toWorld() const;
    Vec2 LocalToWorld(Vec2 point) const { return toWorld().Apply(point); }

    /// Zero when the node is scaled to nothing.
    Vec2 WorldToLocal(Vec2 point) const;

    void SetScale(float uniformScale) { scale = Vec2::Uniform(uniformScale); }

    std::string name;
    Vec2 anchorMin{0.5, 0.5};
    Vec2 anchorMax{0.5, 0.5};
    Vec2 pivot{0.5, 0.5};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};

    /// Degrees, counter-clockwise.
    float rotation = 0;

private:
    friend class Scene;
    friend class SceneManager;

    explicit Node(std::string nodeName);

    Component* Adopt(std::unique_ptr<Component> component);
    void MoveUnder(Node& newParent);
    std::unique_ptr<Node> Detach();
    void AnnounceDestruction();
    Rect parentRect() const;
    Vec2 AnchorPointIn(const Rect& parentRect) const;

    Node* parent_ = nullptr;
    bool isActive_ = true;
    bool isBeingDestroyed_ = false;
    bool hasAnnouncedDestruction_ = false;

    /// True for the hidden node that owns a scene's parentless nodes.
    bool isHolder_ = false;

    ListedComponents listed_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    DisposeBag lifetime_;
};

} // namespace Platform
