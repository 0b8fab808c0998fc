#pragma once

#include "Platform/Scene/Control.h"
#include "Platform/Scene/Input.h"
#include "Platform/Text/Label.h"
#include "Platform/Text/TextLayout.h"

#include <optional>

namespace Platform {

class Image;

/// One editable line, shown through a label that the owner makes and styles. What is typed is never markup. Outside an
/// edit, a text too long for the label's box ends in an ellipsis.
class TextInput : public Control, private KeyboardFocus {
public:
    enum class ContentType { Standard, EmailAddress, Password };

    struct Submission {
        std::string text;

        /// Escape ended the edit, and the text from before it is back.
        bool wasCancelled = false;
    };

    /// Both labels lie under this input's node. The placeholder shows while the text is empty.
    void SetLabels(Label* textLabel, Label* placeholder);

    std::string text() const;

    /// Raises nothing.
    void SetText(std::string_view text);

    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType contentType);

    bool isEditing() const { return isEditing_; }

    /// Starts editing, as a tap does.
    void Activate();

    /// Ends the edit, as a press elsewhere does.
    void Deactivate();

    /// Where an edit stands, for an input built anew in this one's place to go on with it.
    struct Edit {
        /// What Escape brings back.
        std::string textBefore;
        std::size_t caretIndex = 0;
        std::size_t anchorIndex = 0;
    };

    /// None outside an edit.
    std::optional<Edit> edit() const;

    /// Starts editing this input's text with the caret and the selection where `edit` had them.
    void ResumeEdit(const Edit& edit);

    /// Editing has begun.
    Observable<Unit> selected() const { return selected_; }

    /// The person changed the text.
    Observable<std::string> textChanged() const { return textChanged_; }

    /// Enter or Escape; `editEnded` follows.
    Observable<Submission> submitted() const { return submitted_; }

    /// The edit ended in any way.
    Observable<std::string> editEnded() const { return editEnded_; }

    /// The edit ended without Enter or Escape; follows `editEnded`.
    Observable<std::string> deselected() const { return deselected_; }

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEventPtr& event) override;

    /// In code points; 0 is no limit. What is typed or pasted past it is cut between characters as a reader sees them.
    int characterLimit = 0;

private:
    void Register(ListedComponents& listed) final { listed.textInput = this; }
    void Awake() override;
    bool LateUpdate(float seconds) override;
    bool isSelected() const override { return isEditing_; }

    void OnKey(Key key) override;
    void OnText(const std::string& text) override;
    void OnFocusLost() override { Deactivate(); }

    bool Accepts(char32_t character) const;
    void ReplaceRange(std::size_t begin, std::size_t end, const std::u32string& replacement);
    void Erase(bool isForward);
    std::size_t IndexBeside(bool toTheRight, bool extends) const;
    void MoveCaret(std::size_t index);

    /// Moves the caret and keeps the selection's other end.
    void SelectTo(std::size_t index);
    void CopySelection() const;
    void Submit(bool wasCancelled);
    void EndEdit();
    void ShowText();
    void RestartBlink();
    void PlaceCaret();
    void Place(Image& image, TextLayout::Edges sides) const;

    /// The label's caret positions for each place in the text and sides for each of its code points, which a masked
    /// text keeps in `masked`.
    const TextLayout& Places(std::optional<TextLayout>& masked) const;

    std::u32string text_;
    std::u32string textBeforeEdit_;
    ContentType contentType_ = ContentType::Standard;
    bool isEditing_ = false;
    std::size_t caretIndex_ = 0;

    /// The selection's other end; the caret's index when nothing is selected.
    std::size_t anchorIndex_ = 0;

    Ref<Label> textLabel_;
    Ref<Label> placeholder_;
    Ref<Image> caret_;
    Ref<Node> selection_;
    Subscription blink_;

    Subject<> selected_;
    Subject<std::string> textChanged_;
    Subject<Submission> submitted_;
    Subject<std::string> editEnded_;
    Subject<std::string> deselected_;
};

} // namespace Platform
