#include "KorvelUtilities/UIKit/Text/NameText.h"

#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"
#include "Platform/Core/Utf8.h"

namespace KorvelUtilities::UIKit {

inline namespace NameText {

std::string ShownName(std::string_view name) {
    std::string shown = Platform::Utf8::Prefix(name, maxShownNameLength + 1);
    if (Platform::Utf8::Length(shown) > maxShownNameLength) {
        shown = Platform::Utf8::Prefix(shown, maxShownNameLength) + "\u2026";
    }
    return shown;
}

std::string LiteralName(std::string_view name) {
    return Platform::Label::Literal(ShownName(name));
}

void StyleAsName(Platform::Label* label, float minimum) {
    FitInBox(label, minimum);
}

void SetNameText(Platform::Label* label, std::string_view name) {
    SetLiteralText(label, ShownName(name));
}

Platform::Label* CreateNameLabel(AnyNode parent, std::string objectName, const TextAttributes& style, Color color,
                                 float minimum, Platform::TextAlignment alignment) {
    Platform::Label* label = UIObject::CreateLabel(parent, std::move(objectName), style, color, alignment);
    StyleAsName(label, minimum);
    return label;
}

} // namespace NameText

} // namespace KorvelUtilities::UIKit
