#include "Platform/Text/TextInput.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Scene/Image.h"
#include "Platform/Streams/Timers.h"
#include "Platform/Text/Graphemes.h"
#include "Platform/Text/TextLayout.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr double blinkSeconds = 0.55;
constexpr float caretWidth = 1.5f;
constexpr float selectionAlpha = 0.25f;
constexpr char32_t maskCharacter = U'\u2022';

/// More than any box shows: a text that is not being edited is drawn only so far, and cut with an ellipsis.
constexpr std::size_t shownWhileIdle = 256;

/// The place between two characters, as a reader sees them, that is nearest to a point of the screen.
std::size_t CaretIndexAt(const Node& labelNode, const TextLayout& places, Vec2 point, std::u32string_view text) {
    const float x = labelNode.WorldToLocal(point).x - labelNode.rect().origin.x;
    const auto& positions = places.caretPositions;
    const std::vector<std::size_t> boundaries = Graphemes::Boundaries(text);
    return *std::ranges::min_element(boundaries, {}, [&](std::size_t index) {
        return index < positions.size() ? std::abs(positions[index] - x) : INFINITY;
    });
}

std::size_t BoundaryAfter(std::u32string_view text, std::size_t index) {
    const std::vector<std::size_t> boundaries = Graphemes::Boundaries(text);
    const auto after = std::ranges::upper_bound(boundaries, index);
    return after == boundaries.end() ? text.size() : *after;
}

std::size_t BoundaryBefore(std::u32string_view text, std::size_t index) {
    const std::vector<std::size_t> boundaries = Graphemes::Boundaries(text);
    const auto notBefore = std::ranges::lower_bound(boundaries, index);
    return notBefore == boundaries.begin() ? 0 : *std::prev(notBefore);
}

/// The longest start of `text` that is made of whole characters and has at most `count` code points.
std::u32string_view WholeCharactersWithin(std::u32string_view text, std::size_t count) {
    if (count >= text.size()) {
        return text;
    }
    // Whether a character ends at `count` shows from the code point after it.
    return text.substr(0, BoundaryBefore(text.substr(0, count + 1), count + 1));
}

/// The sides of each span that the selected characters cover side by side, from the left. In a text of both
/// directions, the characters between the selection's two ends in the text need not stand together on the screen.
std::vector<TextLayout::Edges> SelectedSpans(const TextLayout& layout, std::size_t begin, std::size_t end) {
    struct Shown {
        TextLayout::Edges edges;
        bool isSelected = false;
    };
    if (begin == end) {
        return {};
    }
    std::vector<Shown> shown;
    for (std::size_t index = 0; index < layout.characterEdges.size(); ++index) {
        const TextLayout::Edges& edges = layout.characterEdges[index];
        // A mark has no width of its own, and is selected with its letter.
        if (edges.right > edges.left) {
            shown.push_back({edges, index >= begin && index < end});
        }
    }
    std::ranges::stable_sort(shown, {}, [](const Shown& character) { return character.edges.left; });

    std::vector<TextLayout::Edges> spans;
    bool continues = false;
    for (const Shown& character : shown) {
        if (character.isSelected && continues) {
            spans.back().right = std::max(spans.back().right, character.edges.right);
        } else if (character.isSelected) {
            spans.push_back(character.edges);
        }
        continues = character.isSelected;
    }
    return spans;
}

} // namespace

void TextInput::SetLabels(Label* textLabel, Label* placeholder) {
    textLabel_ = textLabel;
    placeholder_ = placeholder;
    textLabel->richText = false;
    textLabel->wraps = false;

    Node& caret = Node::Create("Caret");
    caret.SetParent(textLabel);
    caret.anchorMin = caret.anchorMax = caret.pivot = {};
    caret.SetActive(false);
    caret_ = caret.AddComponent<Image>();
    caret_->isHitTarget = false;

    Node& selection = Node::Create("Selection");
    selection.SetParent(textLabel);
    selection.anchorMin = selection.anchorMax = selection.pivot = {};
    selection.SetActive(false);
    selection_ = &selection;
    ShowText();
}

std::string TextInput::text() const {
    return Utf8::Encode(text_);
}

void TextInput::SetText(std::string_view text) {
    text_ = Utf8::Decode(text);
    caretIndex_ = anchorIndex_ = text_.size();
    ShowText();
}

void TextInput::SetContentType(ContentType contentType) {
    contentType_ = contentType;
    ShowText();
}

void TextInput::Activate() {
    if (isEditing_ || !IsInteractable()) {
        return;
    }
    Engine::Current().input().TakeKeyboard(node(), *this);
    isEditing_ = true;
    textBeforeEdit_ = text_;
    ShowText();

    // All is selected, so that typing replaces it.
    MoveCaret(text_.size());
    anchorIndex_ = 0;
    selected_.OnNext();
}

std::optional<TextInput::Edit> TextInput::edit() const {
    if (!isEditing_) {
        return std::nullopt;
    }
    return Edit{Utf8::Encode(textBeforeEdit_), caretIndex_, anchorIndex_};
}

void TextInput::ResumeEdit(const Edit& edit) {
    Activate();
    if (isEditing_) {
        textBeforeEdit_ = Utf8::Decode(edit.textBefore);
        MoveCaret(edit.caretIndex);
        anchorIndex_ = std::min(edit.anchorIndex, text_.size());
    }
}

void TextInput::Deactivate() {
    if (isEditing_) {
        EndEdit();
        editEnded_.OnNext(text());
        deselected_.OnNext(text());
    }
}

bool TextInput::Handles(PointerAction action) const {
    return action == PointerAction::Click || (action == PointerAction::Drag && isEditing_) || Control::Handles(action);
}

void TextInput::OnPointer(PointerAction action, const PointerEventPtr& event) {
    Control::OnPointer(action, event);
    if (!isEditing_ || !textLabel_) {
        if (action == PointerAction::Click) {
            Activate();
        }
    } else if (action == PointerAction::Down) {
        std::optional<TextLayout> masked;
        MoveCaret(CaretIndexAt(textLabel_->node(), Places(masked), event->position, text_));
    } else if (action == PointerAction::Drag) {
        std::optional<TextLayout> masked;
        SelectTo(CaretIndexAt(textLabel_->node(), Places(masked), event->position, text_));
    }
}

void TextInput::Awake() {
    Control::Awake();

    // The whole field takes taps, however little text it holds.
    if (!node().listed().graphic) {
        node().AddComponent<Graphic>();
    }
}

bool TextInput::LateUpdate(float seconds) {
    if (isEditing_ && !IsInteractable()) {
        Deactivate();
    }
    if (isEditing_ && caret_) {
        PlaceCaret();
    }
    return Control::LateUpdate(seconds);
}

void TextInput::OnKey(Key key) {
    const auto [selectionBegin, selectionEnd] = std::minmax({anchorIndex_, caretIndex_});
    switch (key) {
    case Key::Escape:
    case Key::Enter:
        return Submit(key == Key::Escape);
    case Key::Tab:
        return Deactivate();
    case Key::Backspace:
    case Key::Delete:
        return Erase(key == Key::Delete);
    case Key::Left:
    case Key::Right:
        return MoveCaret(IndexBeside(/*toTheRight=*/key == Key::Right, /*extends=*/false));
    case Key::SelectLeft:
    case Key::SelectRight:
        return SelectTo(IndexBeside(/*toTheRight=*/key == Key::SelectRight, /*extends=*/true));
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(text_.size());
    case Key::SelectToHome:
        return SelectTo(0);
    case Key::SelectToEnd:
        return SelectTo(text_.size());
    case Key::SelectAll:
        MoveCaret(text_.size());
        anchorIndex_ = 0;
        return;
    case Key::Copy:
        return CopySelection();
    case Key::Cut:
        CopySelection();
        return ReplaceRange(selectionBegin, selectionEnd, {});
    case Key::Paste:
        return OnText(Engine::Current().services().system.clipboardText());
    }
}

void TextInput::OnText(const std::string& text) {
    std::u32string accepted = Utf8::Decode(text);
    std::erase_if(accepted, [this](char32_t character) { return !Accepts(character); });

    const auto [begin, end] = std::minmax({anchorIndex_, caretIndex_});
    if (characterLimit > 0) {
        const int room = characterLimit - static_cast<int>(text_.size() - (end - begin));
        accepted = WholeCharactersWithin(accepted, static_cast<std::size_t>(std::max(room, 0)));
    }
    if (!accepted.empty()) {
        ReplaceRange(begin, end, accepted);
    }
}

bool TextInput::Accepts(char32_t character) const {
    const bool isControl = character < U' ' || (character >= 0x7F && character < 0xA0);
    const bool isSpaceInAddress = contentType_ == ContentType::EmailAddress && character == U' ';
    return !isControl && !isSpaceInAddress;
}

void TextInput::ReplaceRange(std::size_t begin, std::size_t end, const std::u32string& replacement) {
    if (begin == end && replacement.empty()) {
        return;
    }
    text_.replace(begin, end - begin, replacement);
    MoveCaret(begin + replacement.size());
    ShowText();
    textChanged_.OnNext(text());
}

/// Without a selection, the character beside the caret goes whole, with all its marks: none is left on another letter.
void TextInput::Erase(bool isForward) {
    auto [begin, end] = std::minmax({anchorIndex_, caretIndex_});
    if (begin == end && isForward) {
        end = BoundaryAfter(text_, end);
    } else if (begin == end) {
        begin = BoundaryBefore(text_, begin);
    }
    ReplaceRange(begin, end, {});
}

/// The arrows move the caret as it looks, whichever way the text reads, from one character as a reader sees it to the
/// next: of the places between them, the nearest on that side of the caret, and of two in one spot the one nearer in
/// the text. Unless it `extends`, a selection gives way to its end on that side.
std::size_t TextInput::IndexBeside(bool toTheRight, bool extends) const {
    std::optional<TextLayout> masked;
    const TextLayout* places = textLabel_ ? &Places(masked) : nullptr;
    if (!places || places->caretPositions.size() != text_.size() + 1) {
        return toTheRight ? BoundaryAfter(text_, caretIndex_) : BoundaryBefore(text_, caretIndex_);
    }
    const auto& positions = places->caretPositions;
    const auto isFurther = [toTheRight](float position, float than) {
        constexpr float tolerance = 0.01f;
        return toTheRight ? position > than + tolerance : position < than - tolerance;
    };
    if (anchorIndex_ != caretIndex_ && !extends) {
        return isFurther(positions[anchorIndex_], positions[caretIndex_]) ? anchorIndex_ : caretIndex_;
    }
    const float caret = positions[caretIndex_];
    const auto distance = [this](std::size_t index) {
        return std::max(index, caretIndex_) - std::min(index, caretIndex_);
    };
    std::optional<std::size_t> best;
    const auto consider = [&](std::size_t index) {
        if (!isFurther(positions[index], caret)) {
            return;
        }
        const bool isNearer = !best || isFurther(positions[*best], positions[index]);
        const bool isAsNear = best && !isNearer && !isFurther(positions[index], positions[*best]);
        if (isNearer || (isAsNear && distance(index) < distance(*best))) {
            best = index;
        }
    };
    std::ranges::for_each(Graphemes::Boundaries(text_), consider);
    return best.value_or(caretIndex_);
}

void TextInput::MoveCaret(std::size_t index) {
    caretIndex_ = anchorIndex_ = std::min(index, text_.size());
    RestartBlink();
}

void TextInput::SelectTo(std::size_t index) {
    caretIndex_ = std::min(index, text_.size());
    RestartBlink();
}

void TextInput::CopySelection() const {
    const auto [begin, end] = std::minmax({anchorIndex_, caretIndex_});
    if (begin != end && contentType_ != ContentType::Password) {
        Engine::Current().services().system.SetClipboardText(Utf8::Encode(text_.substr(begin, end - begin)));
    }
}

void TextInput::Submit(bool wasCancelled) {
    if (wasCancelled) {
        SetText(Utf8::Encode(textBeforeEdit_));
    }
    EndEdit();
    submitted_.OnNext({text(), wasCancelled});
    editEnded_.OnNext(text());
}

void TextInput::EndEdit() {
    isEditing_ = false;
    ShowText();
    Engine::Current().input().ReleaseKeyboard(*this);
    RestartBlink();
}

void TextInput::ShowText() {
    if (textLabel_) {
        // Only an edit needs every character where the caret can reach it.
        const std::u32string_view shown = isEditing_ ? text_ : WholeCharactersWithin(text_, shownWhileIdle);
        const bool isMasked = contentType_ == ContentType::Password;
        const std::size_t maskCount = isMasked ? Graphemes::Split(shown).size() : 0;
        textLabel_->text = Utf8::Encode(isMasked ? std::u32string(maskCount, maskCharacter) : shown);
        textLabel_->overflow = isEditing_ ? TextOverflow::Draw : TextOverflow::Ellipsis;
    }
    if (placeholder_) {
        placeholder_->isEnabled = text_.empty();
    }
}

void TextInput::RestartBlink() {
    blink_.Dispose();
    if (!caret_) {
        return;
    }
    caret_->SetActive(isEditing_);
    caret_->isEnabled = true;
    selection_->SetActive(isEditing_);
    if (isEditing_) {
        blink_ =
            Interval(blinkSeconds).Subscribe(caret_.get(), [caret = caret_] { caret->isEnabled = !caret->isEnabled; });
    }
}

/// While there is a selection, it shows in place of the caret: one image over each span of it.
void TextInput::PlaceCaret() {
    std::optional<TextLayout> masked;
    const TextLayout& layout = Places(masked);
    const auto [begin, end] = std::minmax({anchorIndex_, caretIndex_});
    const std::vector<TextLayout::Edges> spans = SelectedSpans(layout, begin, end);
    const float caret = layout.caretPositions[std::min(caretIndex_, layout.caretPositions.size() - 1)];
    caret_->node().SetActive(spans.empty());
    Place(*caret_, {caret, caret});
    caret_->color = textLabel_->color;

    const auto& spanNodes = selection_->children();
    for (std::size_t index = spanNodes.size(); index < spans.size(); ++index) {
        Node& span = Node::Create("Span");
        span.SetParent(selection_.get());
        span.anchorMin = span.anchorMax = span.pivot = {};
        span.AddComponent<Image>()->isHitTarget = false;
    }
    for (std::size_t index = 0; index < spanNodes.size(); ++index) {
        Node& span = *spanNodes[index];
        span.SetActive(index < spans.size());
        if (index < spans.size()) {
            Image& image = *span.GetComponent<Image>();
            Place(image, spans[index]);
            image.color = textLabel_->color.WithAlpha(selectionAlpha);
        }
    }
}

/// A masked text shows a mark for each character as a reader sees it: each of the character's code points takes the
/// mark's place and sides, and the caret stands between marks.
const TextLayout& TextInput::Places(std::optional<TextLayout>& masked) const {
    const TextLayout& shown = textLabel_->layout();
    if (contentType_ != ContentType::Password) {
        return shown;
    }
    const std::vector<std::size_t> boundaries = Graphemes::Boundaries(text_);
    if (shown.caretPositions.size() != boundaries.size()) {
        return shown;
    }
    masked.emplace();
    masked->bounds = shown.bounds;
    for (std::size_t mark = 0; mark + 1 < boundaries.size(); ++mark) {
        for (std::size_t index = boundaries[mark]; index < boundaries[mark + 1]; ++index) {
            masked->caretPositions.push_back(shown.caretPositions[mark]);
            masked->characterEdges.push_back(shown.characterEdges[mark]);
        }
    }
    masked->caretPositions.push_back(shown.caretPositions.back());
    return *masked;
}

/// A little wider than the sides, so that the caret has a width where they meet.
void TextInput::Place(Image& image, TextLayout::Edges sides) const {
    const Rect bounds = textLabel_->layout().bounds;
    image.node().anchoredPosition = {sides.left - caretWidth / 2, bounds.origin.y};
    image.node().sizeDelta = {sides.right - sides.left + caretWidth, bounds.size.y};
}

} // namespace Platform
