/*
 * Declares a view that wraps a BasicButton with a picture, labels and an icon. Its parts are null
 * until Initialize has run, and the tap stream comes straight from the inner button.
 */
#pragma once

#include "View/Scenes/UIControls/BasicButton.h"

/// The styled button of the HUD, the menus and the popups. Size it before `SetStyle`, which lays it out.
class ActionButton : public UIView {
public:
    enum class Style { Simple, WithText, WithTextAndHelperText };
    using ColorStyle = ActionButtonColorStyle;
    using IconStyle = ActionButtonIconStyle;
    using Size = ActionButtonSize;

    void Initialize() override;

    Observable<Unit> tapped() const { return button->tapped(); }

    void SetStyle(Style style, ColorStyle colorStyle, IconStyle iconStyle = IconStyle::NoIcon, Size size = Size::Big);
    // Changes the picture and its insets but does not lay anything out; SetStyle does that.
    void SetColorStyle(ColorStyle colorStyle, Size size);
    void SetIconStyle(IconStyle iconStyle);
    void SetText(std::string text, std::string helperText = {}, TextAlignment alignment = TextAlignment::Center,
                 FontStyles fontStyle = FontStyles::Normal, std::optional<float> fontSize = std::nullopt);

    bool isEnabled() const { return isEnabled_; }
    bool isVisible() const { return isVisible_; }

    // Each returns its fade, to join or to complete.
    Tween SetEnabled(bool isEnabled);
    Tween SetVisible(bool isVisible);
    // Fades to the alpha that the two flags call for. Both setters store their flag and end here.
    Tween AnimateAlpha();

    Image* backgroundImage = nullptr;
    BasicButton* button = nullptr;
    Label* titleText = nullptr;
    Label* helperTitleText = nullptr;
    Image* iconImage = nullptr;

private:
    void LayOutBackground();
    void LayOutTitles(bool hasHelperText);
    void LayOutTitleBesideIcon();
    void LayOutLoneIcon(IconStyle iconStyle);

    // Margins of the current background picture, set by SetColorStyle and read by
    // LayOutBackground.
    UIEdgeInsets backgroundInsets_;
    // Kept apart from visibility, so a button disabled while hidden comes back dimmed.
    bool isEnabled_ = true;
    bool isVisible_ = true;
};
