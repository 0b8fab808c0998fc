#pragma once

#include "Platform/Scene/Pointer.h"
#include "Platform/Streams/Subject.h"

#include <variant>

namespace Platform {

/// The keys a text input needs. The Select ones are Shift with an arrow, Home or End: the caret moves, and its
/// selection follows it from where it began.
enum class Key {
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    SelectLeft,
    SelectRight,
    SelectToHome,
    SelectToEnd,
    SelectAll,
    Copy,
    Cut,
    Paste
};

/// Whatever is being typed into. While there is one, it gets every key.
class KeyboardFocus {
public:
    virtual void OnKey(Key key) = 0;
    virtual void OnText(const std::string& text) = 0;

    /// A press began somewhere else.
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardFocus() = default;
};

/// Queues what the device reports, and turns it into pointer events and keys in the frame's input phase.
class Input {
public:
    // For the device. Positions are in screen pixels, with y up.
    void MovePointer(Vec2 position) { queue_.emplace_back(Moved{position}); }
    void PressPointer() { queue_.emplace_back(Pressed{}); }
    void ReleasePointer() { queue_.emplace_back(Released{.canClick = true}); }

    /// Ends the press without a click, as when the window loses focus.
    void CancelPress() { queue_.emplace_back(Released{.canClick = false}); }
    void Scroll(Vec2 notches) { queue_.emplace_back(Scrolled{notches}); }
    void PressKey(Key key) { queue_.emplace_back(key); }
    void TypeText(std::string text) { queue_.emplace_back(std::move(text)); }

    /// The keys that no text input took.
    Observable<Key> keyPressed() const { return keyPressed_; }

    /// `focus` is a component on `node`. Whatever had the keyboard before loses it.
    void TakeKeyboard(Node& node, KeyboardFocus& focus);
    void ReleaseKeyboard(const KeyboardFocus& focus);

    /// The node that is being typed into, or null.
    Node* keyboardNode() const { return keyboardNode_.get(); }

    /// The node that would get this kind of event at that point, or null.
    static Node* FindHandlerAt(Vec2 position, PointerAction action);

    void Dispatch();
    bool isBusy() const { return !queue_.empty(); }

private:
    struct Moved {
        Vec2 position;
    };
    struct Pressed {};
    struct Released {
        bool canClick;
    };
    struct Scrolled {
        Vec2 notches;
    };

    void Handle(const Moved& moved);
    void Handle(const Pressed& pressed);
    void Handle(const Released& released);
    void Handle(const Scrolled& scrolled);
    void Handle(Key key);
    void Handle(const std::string& text);

    void BeginDrag(const PointerEventPtr& press);
    void UpdateHover();
    void DropKeyboardFocus();
    PointerEventPtr NewEvent() const;

    std::vector<std::variant<Moved, Pressed, Released, Scrolled, Key, std::string>> queue_;
    Vec2 position_{-1, -1};
    PointerEventPtr press_;
    Ref<Node> pressedNode_;
    Ref<Node> clickNode_;
    std::vector<Ref<Node>> hovered_;
    Ref<Node> keyboardNode_;
    KeyboardFocus* keyboardFocus_ = nullptr;
    Subject<Key> keyPressed_;
};

} // namespace Platform
