/*
 * Builds a text input with one label for the typed text and one for the placeholder, then fills
 * and styles them. `Initialize` creates all three, and the other methods write straight to them,
 * so it has to run first.
 */
#include "KorvelUtilities/UIKit/UIControls/UIInputText.h"

#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"
#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"

namespace KorvelUtilities::UIKit {

using Platform::Label;

void UIInputText::Initialize() {
    UIView::Initialize();
    inputField = UIObject::CreateWithComponent<Platform::TextInput>(this, "NewUsernameInput");
    AnchorToStretchInParent(inputField);

    inputText = UIObject::CreateWithComponent<Label>(inputField);
    inputText->autoSize = true;
    inputText->maxNarrowingPercent = 20;
    // Typed tags appear as plain characters instead of changing how the text looks.
    inputText->richText = false;
    // What was typed, or kept from before, may pile marks on a letter; the field shows none of them outside it.
    inputText->clipsToBox = true;
    AnchorToStretchInParent(inputText);

    inputPlaceholderText = UIObject::CreateWithComponent<Label>(inputField);
    inputPlaceholderText->fontStyle = Platform::FontStyles::Italic;
    inputPlaceholderText->richText = false;
    AnchorToStretchInParent(inputPlaceholderText);

    // Comes once both labels exist, as the input is handed the pair together.
    inputField->SetLabels(inputText, inputPlaceholderText);
}

void UIInputText::SetUp(std::string_view text, int characterLimit, Color textColor, std::string textPlaceholder) {
    inputText->color = textColor;
    inputPlaceholderText->color = textColor.WithAlpha(0.5f);
    inputPlaceholderText->text = std::move(textPlaceholder);
    // Set ahead of the text, so that the new text meets this call's limit and not one left by an
    // earlier call.
    inputField->characterLimit = characterLimit;
    inputField->SetText(text);
}

void UIInputText::SetAttributes(const TextAttributes& attributes, Platform::TextAlignment alignment,
                                Platform::FontStyles fontStyles) {
    for (Label* label : {inputText, inputPlaceholderText}) {
        RichTextExtensions::SetAttributes(label, attributes);
        label->alignment = alignment;
    }
    // The given styles go to the typed text alone; the placeholder is not passed them.
    inputText->fontStyle = fontStyles;
    // For a size of 40 this passes 24. Only the typed text is auto-sized, not the placeholder.
    EnableAutoSize(inputText, 0.6f * attributes.size);
}

} // namespace KorvelUtilities::UIKit
