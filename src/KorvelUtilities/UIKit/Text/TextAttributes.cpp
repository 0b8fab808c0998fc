#include "KorvelUtilities/UIKit/Text/TextAttributes.h"

#include "KorvelUtilities/Bundle/BundleLoader.h"

namespace KorvelUtilities::UIKit {

inline namespace RichTextExtensions {

void SetAttributes(Platform::Label* label, const TextAttributes& textAttributes) {
    label->font = Bundle::BundleLoader::Load(textAttributes.font);
    label->fontSize = textAttributes.size;
    label->fontWeight = textAttributes.weight;
    label->characterSpacing = textAttributes.characterSpacing;
}

void EnableAutoSize(Platform::Label* label, float minimum, std::optional<float> maximum) {
    label->autoSize = true;
    label->fontSizeMin = minimum;
    label->fontSizeMax = maximum.value_or(label->fontSize);
}

void FitOnOneLine(Platform::Label* label, float minimum) {
    label->wraps = false;
    EnableAutoSize(label, minimum);
}

void FitInBox(Platform::Label* label, float minimum) {
    FitOnOneLine(label, minimum);
    label->overflow = Platform::TextOverflow::Ellipsis;
}

void SetLiteralText(Platform::Label* label, std::string_view text) {
    label->text = label->richText ? Platform::Label::Literal(text) : std::string(text);
}

} // namespace RichTextExtensions

} // namespace KorvelUtilities::UIKit
