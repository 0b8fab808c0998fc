/*
 * Keeps the tree of nodes, ends their lives in stages, and works out where they lie. A parent's
 * children_ owns its nodes, with a hidden holder owning the parentless ones, so a move hands over
 * a unique_ptr. Destroy puts a node on the scene manager's list, AnnounceDestruction runs the
 * callbacks while the subtree still exists, and the destructor frees it. Sizes and transforms are
 * computed from the fields on each call, by walking up through the parents.
 */
#include "Platform/Scene/Node.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/SceneManager.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Platform {

namespace {

std::size_t nodeCount = 0;

SceneManager& scenes() {
    return Engine::Current().scenes();
}

} // namespace

Node& Node::Create(std::string name) {
    Node& holder = *scenes().newest().holder_;
    // std::make_unique could not reach the private constructor.
    Node& node = *holder.children_.emplace_back(new Node(std::move(name)));
    node.parent_ = &holder;
    return node;
}

Node::Node(std::string nodeName) : name(std::move(nodeName)) {
    ++nodeCount;
}

Node::~Node() {
    InvalidateRefs();
    --nodeCount;

    // A view's members may point into its children, so the components go first, and the newest of them first.
    lifetime_.Dispose();
    while (!components_.empty()) {
        // Taken out of the list before it dies, so that a search from its destructor does not find
        // it.
        const auto component = std::move(components_.back());
        components_.pop_back();
        component->InvalidateRefs();
    }
}

std::size_t Node::liveCount() {
    return nodeCount;
}

void Node::Destroy() {
    if (!std::exchange(isBeingDestroyed_, true)) {
        scenes().doomedNodes_.emplace_back(this);
    }
}

void Node::AnnounceDestruction() {
    if (std::exchange(hasAnnouncedDestruction_, true)) {
        return;
    }
    isBeingDestroyed_ = true;
    // By index, with the size read again each time, because OnDestroy may add components and so
    // move the list's memory. Those added are told too.
    for (std::size_t index = 0; index < components_.size(); ++index) {
        RunGuarded([&] { components_[index]->OnDestroy(); });
    }
    lifetime_.Dispose();

    // Whatever runs on the way may move a child to safety or add another.
    const auto isUntold = [](const auto& child) { return !child->hasAnnouncedDestruction_; };
    // The search starts over after each child, since its callbacks may have changed children_ and
    // left an iterator dangling.
    for (auto child = std::ranges::find_if(children_, isUntold); child != children_.end();
         child = std::ranges::find_if(children_, isUntold)) {
        (*child)->AnnounceDestruction();
    }
}

void Node::SurviveSceneChanges() {
    MoveUnder(*scenes().appScene().holder_);
}

Node* Node::FindChild(std::string_view childName) const {
    const auto child = std::ranges::find_if(children_, [&](const auto& entry) { return entry->name == childName; });
    return child == children_.end() ? nullptr : child->get();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(AnyNode parent) {
    // Also refuses the node itself. A node inside its own subtree would form a ring that owns
    // itself and hangs from no scene.
    if (parent->IsWithin(*this)) {
        throw std::logic_error("The node \"" + name + "\" cannot be put inside itself");
    }
    MoveUnder(*parent);
}

void Node::SetParentKeepingWorldPlacement(AnyNode parent) {
    const Affine world = toWorld();
    const Vec2 ownSize = size();
    SetParent(parent);
    // With stretched anchors the size follows the new parent. A node 100 wide with sizeDelta -20
    // in a parent of 120 becomes 280 wide in one of 300; adding 100 - 280 gives -200, and so 100
    // again.
    sizeDelta += ownSize - size();
    // Without an inverse, as under a parent scaled to nothing, scale, rotation and anchored
    // position stay as they were.
    if (const auto toParent = parent->toWorld().Inverse()) {
        const Affine local = *toParent * world;
        // A negative cross product of the axes means mirroring, which is put into the x scale. A
        // node flipped by scale (1, -1) therefore comes out as (-1, 1) turned by half a circle,
        // which looks the same. Any shear is lost, as scale and rotation cannot express it.
        const bool isMirrored = local.xAxis.x * local.yAxis.y < local.xAxis.y * local.yAxis.x;
        const float side = isMirrored ? -1.f : 1.f;
        scale = {local.xAxis.length() * side, local.yAxis.length()};
        rotation = std::atan2(local.xAxis.y * side, local.xAxis.x * side) * 180 / std::numbers::pi_v<float>;
        SetLocalPosition(local.origin);
    }
}

void Node::MoveUnder(Node& newParent) {
    auto self = Detach();
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;

    // A node that has been told of its end cannot be saved any more.
    if (hasAnnouncedDestruction_) {
        scenes().doomedNodes_.emplace_back(this);
    }
}

// The caller gets the sole ownership and must store it and set parent_ again; dropping the result
// would delete the node.
std::unique_ptr<Node> Node::Detach() {
    const auto position = parent_->children_.begin() + siblingIndex();
    auto self = std::move(*position);
    parent_->children_.erase(position);
    parent_ = nullptr;
    return self;
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& owner = *parent_;
    auto self = Detach();
    // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C. Values out
    // of range go to the nearest end.
    const int position = std::clamp(index, 0, static_cast<int>(owner.children_.size()));
    owner.children_.insert(owner.children_.begin() + position, std::move(self));
    parent_ = &owner;
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::isActiveInHierarchy() const {
    return isActive_ && (!parent_ || parent_->isActiveInHierarchy());
}

Component* Node::Adopt(std::unique_ptr<Component> component) {
    Component* added = components_.emplace_back(std::move(component)).get();
    // The node and the listing are set before Awake, which may use both. Awake may also add
    // components, so the pointer is kept rather than a place in the list.
    added->node_ = this;
    added->Register(listed_);
    added->Awake();
    return added;
}

Vec2 Node::size() const {
    // With equal anchors the parent's size has no effect, so the walk up the tree can stop here.
    return anchorMin == anchorMax ? sizeDelta : SizeWithin(parentRect().size);
}

Rect Node::rect() const {
    const Vec2 ownSize = size();
    return {-pivot * ownSize, ownSize};
}

Rect Node::parentRect() const {
    return parent() ? parent()->rect() : Rect{};
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The reverse of offsetMin and offsetMax. With a centred pivot, min (10, 10) and max (-10,
    // -10) give sizeDelta (-20, -20) and anchoredPosition (0, 0).
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

Vec2 Node::AnchorPointIn(const Rect& parentRect) const {
    // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.5 and a parent
    // from -100 to 100, it is 0.
    return parentRect.origin + (anchorMin + (anchorMax - anchorMin) * pivot) * parentRect.size;
}

Vec2 Node::localPosition() const {
    return AnchorPointIn(parentRect()) + anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    anchoredPosition = position - AnchorPointIn(parentRect());
}

void Node::SetWorldPosition(Vec2 position) {
    if (const auto toLocal = (parent() ? parent()->toWorld() : Affine{}).Inverse()) {
        SetLocalPosition(toLocal->Apply(position));
    }
}

Vec2 Node::worldScale() const {
    // Multiplies the scales alone, without regard to rotations on the way.
    return parent() ? parent()->worldScale() * scale : scale;
}

Affine Node::ToParent(const Rect& parentRect) const {
    return Affine::From(AnchorPointIn(parentRect) + anchoredPosition, rotation, scale);
}

Affine Node::toWorld() const {
    const Affine toParent = ToParent(parentRect());
    return parent() ? parent()->toWorld() * toParent : toParent;
}

Vec2 Node::WorldToLocal(Vec2 point) const {
    const auto toLocal = toWorld().Inverse();
    return toLocal ? toLocal->Apply(point) : Vec2{};
}

} // namespace Platform
