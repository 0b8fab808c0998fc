#pragma once

#include "KorvelUtilities/UIKit/Text/TextAttributes.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIElement.h"
#include "Platform/Scene/Image.h"

#include <typeinfo>

namespace KorvelUtilities::UIKit {

/// Shows a picture of the catalogue; if the image is sliced, its borders follow the record's texture scale.
void SetPicture(Platform::Image* image, const Bundle::BundleImage& record);

/// Makes the interface's nodes. A new node is its parent's last child, centred in it, and owned by it.
namespace UIObject {

/// An empty name stands for the name of `type`.
Node& CreateEmpty(std::string objectName, const std::type_info& type, Vec2 size);

/// `arguments` go to the element's constructor.
template <std::derived_from<UIElement> T = UIElement, class... Arguments>
T* Create(AnyNode parent, std::string objectName = {}, Vec2 size = {}, Arguments&&... arguments) {
    Node& node = CreateEmpty(std::move(objectName), typeid(T), size);
    node.SetParent(parent);
    T* element = node.AddComponent<T>(std::forward<Arguments>(arguments)...);
    static_cast<UIElement*>(element)->Initialize();
    return element;
}

/// Without a parent: the newest scene owns the element until it is given one.
template <std::derived_from<UIElement> T = UIElement>
T* Create(std::string objectName = {}, Vec2 size = {}) {
    T* element = CreateEmpty(std::move(objectName), typeid(T), size).AddComponent<T>();
    static_cast<UIElement*>(element)->Initialize();
    return element;
}

/// A node for a component that is not an element: an image, a label, a button, a mask.
template <std::derived_from<Platform::Component> T>
T* CreateWithComponent(AnyNode parent, std::string objectName = {}, Vec2 size = {}) {
    Node& node = CreateEmpty(std::move(objectName), typeid(T), size);
    node.SetParent(parent);
    return node.AddComponent<T>();
}

/// A solid rectangle, until it is given a picture.
Platform::Image* CreateImage(AnyNode parent, std::string objectName, Color color = Color::white, Vec2 size = {});
Platform::Image* CreateImage(AnyNode parent, std::string objectName, const Bundle::BundleImage& picture, Vec2 size = {},
                             Color color = Color::white);
Platform::Image* CreateSlicedImage(AnyNode parent, std::string objectName, const Bundle::BundleImage& picture,
                                   Vec2 size = {}, Color color = Color::white);

/// An image that keeps its picture's proportions inside its rectangle.
Platform::Image* CreateAspectImage(AnyNode parent, std::string objectName, const Bundle::BundleImage& picture,
                                   Vec2 size = {}, Color color = Color::white);

Platform::Label* CreateLabel(AnyNode parent, std::string objectName, const TextAttributes& style,
                             Color color = Color::white,
                             Platform::TextAlignment alignment = Platform::TextAlignment::Center,
                             std::string text = {});

} // namespace UIObject

} // namespace KorvelUtilities::UIKit
