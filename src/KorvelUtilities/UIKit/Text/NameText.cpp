#include "KorvelUtilities/UIKit/Text/NameText.h"

#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"
#include "Platform/Core/Utf8.h"

namespace KorvelUtilities::UIKit {

inline namespace NameText {

std::string ShownName(std::string_view name, std::size_t maxLength) {
    std::string shown = Platform::Utf8::Prefix(name, maxLength + 1);
    if (Platform::Utf8::Length(shown) > maxLength) {
        shown = Platform::Utf8::Prefix(shown, maxLength) + "\u2026";
    }
    return shown;
}

std::string LiteralName(std::string_view name) {
    return Platform::Label::Literal(ShownName(name, maxNameLengthInSentence));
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
