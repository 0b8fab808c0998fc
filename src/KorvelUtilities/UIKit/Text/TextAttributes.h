#pragma once

#include "KorvelUtilities/Bundle/BundleAsset.h"
#include "Platform/Text/Label.h"

namespace KorvelUtilities::UIKit {

/// A text style.
struct TextAttributes {
    Bundle::BundleFont font;
    float size;

    /// 700 is bold.
    int weight;
    float characterSpacing;
};

inline namespace RichTextExtensions {

void SetAttributes(Platform::Label* label, const TextAttributes& textAttributes);

/// Lets the text shrink to fit its box: from the label's present font size, or from `maximum`, down to `minimum`.
void EnableAutoSize(Platform::Label* label, float minimum, std::optional<float> maximum = std::nullopt);

/// Lets the text shrink down to `minimum`, and never wraps it.
void FitOnOneLine(Platform::Label* label, float minimum);

/// Lets the text shrink down to `minimum`, never wraps it, and ends what still does not fit with an ellipsis: a text
/// of any length stays inside the label's box, whatever size the box is given later.
void FitInBox(Platform::Label* label, float minimum);

/// Shows a name, an address or a key exactly as it was supplied, even if it looks like markup.
void SetLiteralText(Platform::Label* label, std::string_view text);

} // namespace RichTextExtensions

} // namespace KorvelUtilities::UIKit
