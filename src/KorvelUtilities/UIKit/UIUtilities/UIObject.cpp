/*
 * Makes named nodes that carry an image or a label, and puts pictures on images. The image makers
 * build on one another: the sliced and aspect forms call the picture form, which calls the plain
 * one, so name, size and colour are handled in one place and each form adds a single step of its
 * own.
 */
#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"

#include "KorvelUtilities/Bundle/BundleLoader.h"
#include "KorvelUtilities/EngineCore/TypeName.h"

namespace KorvelUtilities::UIKit {

using Platform::Image;
using Platform::Label;

void SetPicture(Image* image, const Bundle::BundleImage& record) {
    image->sprite = Bundle::BundleLoader::Load(record);
    // Set along with the sprite, so an image that changes pictures does not keep the scale of the
    // previous one.
    image->pixelsPerUnitMultiplier = record.textureScale;
}

namespace UIObject {

// Sets no parent. The templates that take one attach the node before they add its component, so
// Initialize already finds the element in its place in the tree.
Node& CreateEmpty(std::string objectName, const std::type_info& type, Vec2 size) {
    Node& node = Node::Create(objectName.empty() ? EngineCore::TypeName(type) : std::move(objectName));
    node.sizeDelta = size;
    return node;
}

Image* CreateImage(AnyNode parent, std::string objectName, Color color, Vec2 size) {
    auto* image = CreateWithComponent<Image>(parent, std::move(objectName), size);
    image->color = color;
    return image;
}

Image* CreateImage(AnyNode parent, std::string objectName, const Bundle::BundleImage& picture, Vec2 size, Color color) {
    // The node's size comes from the argument, not from the picture; SetPicture leaves the
    // rectangle alone.
    Image* image = CreateImage(parent, std::move(objectName), color, size);
    SetPicture(image, picture);
    return image;
}

Image* CreateSlicedImage(AnyNode parent, std::string objectName, const Bundle::BundleImage& picture, Vec2 size,
                         Color color) {
    Image* image = CreateImage(parent, std::move(objectName), picture, size, color);
    image->type = Platform::ImageType::Sliced;
    return image;
}

Image* CreateAspectImage(AnyNode parent, std::string objectName, const Bundle::BundleImage& picture, Vec2 size,
                         Color color) {
    Image* image = CreateImage(parent, std::move(objectName), picture, size, color);
    image->type = Platform::ImageType::KeepAspect;
    return image;
}

Label* CreateLabel(AnyNode parent, std::string objectName, const TextAttributes& style, Color color,
                   Platform::TextAlignment alignment, std::string text) {
    auto* label = CreateWithComponent<Label>(parent, std::move(objectName));
    // Applied first, so the colour, alignment and text passed in have the last word over the
    // style.
    SetAttributes(label, style);
    label->color = color;
    label->alignment = alignment;
    label->text = std::move(text);
    return label;
}

} // namespace UIObject

} // namespace KorvelUtilities::UIKit
