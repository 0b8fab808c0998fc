#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "KorvelUtilities/UIKit/Layout/ReferencePoint.h"
#include "KorvelUtilities/UIKit/Layout/UIEdgeInsets.h"

namespace KorvelUtilities::UIKit {

class UIVarnel;

/// A parameter that takes a braced list of nodes and components, or a container of pointers to them.
class NodeList : public std::vector<AnyNode> {
public:
    NodeList(std::initializer_list<AnyNode> nodes) : vector(nodes) {}

    template <class Container>
        requires std::convertible_to<typename Container::value_type, AnyNode>
    NodeList(const Container& nodes) : vector(nodes.begin(), nodes.end()) {}
};

namespace UILayout {

// The safe area is the part of the screen that no cut-out covers.

/// How far the safe area's point lies from the screen's, as a share of the screen's size.
Vec2 NormalizedSafeAreaOffset(ReferencePoint point);
Vec2 SafeAreaOffsetInVarnel(ReferencePoint point, const UIVarnel* root);
Vec2 SafeAreaSizeInVarnel(const UIVarnel* root);
UIEdgeInsets SafeAreaInsetsInVarnel(const UIVarnel* root);

/// From one node's point to another's, in the local space of `inSpace`.
Vec2 DistanceVector(ReferencePoint fromPoint, AnyNode node, ReferencePoint toPoint, AnyNode ofNode, AnyNode inSpace);

// Stacks run rightwards or downwards, centred in their container. The items keep their sizes.

float PreferredStackLength(ReferenceAxis axis, const NodeList& items, float spacing, float leadingInset = 0,
                           float trailingInset = 0);
void StackToExpandVertically(const NodeList& items, AnyNode inContainer, float spacing, float topInset = 0,
                             float bottomInset = 0, bool adjustContainerHeight = true);
void StackToExpandHorizontally(const NodeList& items, AnyNode inContainer, float spacing, float leftInset = 0,
                               float rightInset = 0, bool adjustContainerWidth = true);
void StackToExpandAlongAxis(ReferenceAxis axis, const NodeList& items, AnyNode inContainer, float spacing,
                            float leadingInset, float trailingInset, bool adjustContainerLength);
void StackAlongAxis(ReferenceAxis axis, const NodeList& items, AnyNode inContainer, float spacing, float leadingInset,
                    float preferredContainerLength, bool adjustContainerLength);

} // namespace UILayout

} // namespace KorvelUtilities::UIKit
