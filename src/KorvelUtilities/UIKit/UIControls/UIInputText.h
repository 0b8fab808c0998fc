/*
 * Wraps a platform text input and its two labels in one view, with shortcuts for content, style
 * and content type.
 */
#pragma once

#include "KorvelUtilities/UIKit/Text/TextAttributes.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIView.h"
#include "Platform/Text/TextInput.h"

namespace KorvelUtilities::UIKit {

/// A one-line text field with a placeholder. Its text and its events are those of `inputField`.
class UIInputText : public UIView {
public:
    using ContentType = Platform::TextInput::ContentType;

    void Initialize() override;

    // Leaving out `textPlaceholder` clears a placeholder set earlier, because the empty default is
    // assigned as well.
    void SetUp(std::string_view text, int characterLimit, Color textColor, std::string textPlaceholder = {});
    void SetAttributes(const TextAttributes& attributes, Platform::TextAlignment alignment,
                       Platform::FontStyles fontStyles = Platform::FontStyles::Normal);

    ContentType contentType() const { return inputField->contentType(); }
    void SetContentType(ContentType contentType) { inputField->SetContentType(contentType); }

    // These three are null until `Initialize` creates them as nodes below this view, and this
    // class never deletes them.
    Platform::TextInput* inputField = nullptr;
    Platform::Label* inputText = nullptr;
    Platform::Label* inputPlaceholderText = nullptr;
};

} // namespace KorvelUtilities::UIKit
