#pragma once

#include "View/Scenes/UIControls/ActionButton.h"

/// The main menu's action button. Size it before `SetUp`, which lays it out and may be called again.
class MainMenuButton : public UIView {
public:
    enum class Style { Simple, WithText };
    enum class State { Normal, Selected, Faded };
    using ColorStyle = ActionButtonColorStyle;
    using IconStyle = MainMenuButtonIconStyle;
    using TextSize = MainMenuButtonTextSize;

    static Vec2 defaultSize();
    static Vec2 smallSize();
    static constexpr Vec2 largeSize{200, 60};
    static constexpr Vec2 mediumSize{105, 45};

    void Initialize() override;
    void SetUp(std::string title, Style style, ColorStyle buttonColor, TextSize textSize = TextSize::Normal,
               IconStyle iconStyle = IconStyle::NoIcon);

    /// Draws the background around a button of that size.
    void UpdateLayout(Vec2 buttonSize);

    Observable<Unit> tapped() const { return button->tapped(); }

    State state() const { return state_; }
    void SetSelectionState(State state, bool animated);

    /// Returns its fade, to join or to complete.
    Tween SetEnabled(bool isEnabled);

    Image* backgroundImage = nullptr;
    BasicButton* button = nullptr;
    Label* titleText = nullptr;
    Image* iconImage = nullptr;

private:
    void LayOutContent(Style style, IconStyle iconStyle);

    UIElement* container_ = nullptr;
    UIEdgeInsets backgroundInsets_;
    State state_ = State::Normal;
    Tween selectionFade_;
};
