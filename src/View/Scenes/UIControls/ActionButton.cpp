/*
 * Builds a button from a background picture, two labels and an icon, and arranges them for the
 * chosen style. Initialize creates the parts, SetStyle picks the pictures, shows or hides the
 * parts and then places them from the view's present size. Enabled and visible are two separate
 * flags that meet in one fade of the whole group.
 */
#include "View/Scenes/UIControls/ActionButton.h"

#include "Bundle/Images/Controls.h"

namespace Controls = BundleAssets::Image::Controls;

void ActionButton::Initialize() {
    UIView::Initialize();
    backgroundImage = UIObject::CreateImage(this, "Background");
    button = backgroundImage->node().AddComponent<BasicButton>();
    // The effect scales the whole view, so the labels and the icon grow with the picture.
    button->hoverEffect = ButtonHoverEffect::Scale(this, 1.1f);

    titleText = UIObject::CreateLabel(this, "Title", ThemeTextAttributes::Hud::actionButtonTitle);
    // The labels and the icon let taps through to the background image, which carries the button.
    titleText->isHitTarget = false;
    EnableAutoSize(titleText, 14);

    helperTitleText = UIObject::CreateLabel(this, "Helper text", ThemeTextAttributes::Hud::actionButtonHelperTitle);
    helperTitleText->isHitTarget = false;
    helperTitleText->SetActive(false);
    // Uses the title's font size, so the title must exist by now.
    EnableAutoSize(helperTitleText, 12, titleText->fontSize);

    iconImage = UIObject::CreateImage(this, "Icon");
    iconImage->type = ImageType::KeepAspect;
    iconImage->isHitTarget = false;
}

void ActionButton::SetStyle(Style style, ColorStyle colorStyle, IconStyle iconStyle, Size size) {
    // This comes before the layout because it sets the insets that LayOutBackground reads.
    SetColorStyle(colorStyle, size);
    SetIconStyle(iconStyle);
    titleText->SetActive(style != Style::Simple);
    helperTitleText->SetActive(style == Style::WithTextAndHelperText);

    LayOutBackground();
    // Without an icon the titles take the middle. With one, the WithText style puts the title to
    // its left, and a Simple button shows the icon alone.
    if (iconStyle == IconStyle::NoIcon) {
        LayOutTitles(style == Style::WithTextAndHelperText);
    } else if (style == Style::WithText) {
        LayOutTitleBesideIcon();
    } else {
        LayOutLoneIcon(iconStyle);
    }
}

void ActionButton::SetColorStyle(ColorStyle colorStyle, Size size) {
    const BundleImage background = Controls::ActionButtonBackground(colorStyle, size);
    SetPicture(backgroundImage, background);
    backgroundInsets_ = background.contentInsets();
}

void ActionButton::SetIconStyle(IconStyle iconStyle) {
    iconImage->SetActive(iconStyle != IconStyle::NoIcon);
    if (iconStyle != IconStyle::NoIcon) {
        SetPicture(iconImage, Controls::ActionButtonIconImage(iconStyle));
    }
}

void ActionButton::SetText(std::string text, std::string helperText, TextAlignment alignment, FontStyles fontStyle,
                           std::optional<float> fontSize) {
    titleText->text = std::move(text);
    titleText->alignment = alignment;
    titleText->fontStyle = fontStyle;
    // Only the font size survives when left out. The other defaults are applied: a call with just
    // a text centres it, sets the normal font style and empties the helper text.
    titleText->fontSize = fontSize.value_or(titleText->fontSize);
    helperTitleText->text = std::move(helperText);
}

Tween ActionButton::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    return AnimateAlpha();
}

Tween ActionButton::SetVisible(bool isVisible) {
    isVisible_ = isVisible;
    return AnimateAlpha();
}

Tween ActionButton::AnimateAlpha() {
    // Hidden outranks disabled: the alpha is 1 when enabled, 0.5 when disabled, and 0 when hidden,
    // whatever the other flag says. Taps need both flags.
    const float visibleAlpha = isEnabled_ ? 1 : 0.5f;
    return FadeAndUpdateInteractable(varnelGroup, isVisible_ ? visibleAlpha : 0, isVisible_ && isEnabled_, 0.3f);
}

void ActionButton::LayOutBackground() {
    // The picture's margins hang outside, so that its visible button covers the view.
    SetSize(backgroundImage, size() + backgroundInsets_.size());
    // Shifts the picture against its uneven margins, so that the visible button and not the whole
    // picture is centred.
    AnchorTo(backgroundImage, ReferencePoint::Center, -backgroundInsets_.centerOffset());
}

void ActionButton::LayOutTitles(bool hasHelperText) {
    const float textWidth = width() - 40;
    SetSize(titleText, textWidth, 35);
    AnchorTo(titleText, ReferencePoint::Center, {5, hasHelperText ? 8. : 0.});
    SetSize(helperTitleText, textWidth, 16);
    // The offset counts from the title, which sits at (5, 8) when there is a helper text. This
    // label therefore lands at (0, -10), and its -5 undoes the title's shift to the right.
    SetOffset(helperTitleText, ReferencePoint::Center, titleText, {-5, -18});
}

void ActionButton::LayOutTitleBesideIcon() {
    constexpr float titleInset = 14;
    const bool hasExtraSpace = VarnelSettings::hasExtraVerticalSpace();
    const float iconSide = hasExtraSpace ? 60 : 53;
    const float iconInset = hasExtraSpace ? 25 : 15;
    SetSize(iconImage, iconSide, iconSide);
    AnchorTo(iconImage, ReferencePoint::Right, {-iconInset, 0});
    // The title gets exactly what the icon leaves. At a width of 200 without extra space that is
    // 200 - 15 - 53 - 14 = 118, so it ends at 132, where the icon begins.
    SetSize(titleText, width() - iconInset - iconSide - titleInset, height() - 10);
    AnchorTo(titleText, ReferencePoint::Left, {titleInset, 0});
}

void ActionButton::LayOutLoneIcon(IconStyle iconStyle) {
    const bool hasExtraSpace = VarnelSettings::hasExtraVerticalSpace();
    // Counts only when there is no extra vertical space.
    const float compactInset = iconStyle == IconStyle::Menu || iconStyle == IconStyle::ArrowLeft ? 16 : 12;
    const float leftAndTop = hasExtraSpace ? 8 : 6;
    const float rightAndBottom = hasExtraSpace ? 14 : compactInset;

    // The insets are those of a finger-sized button; a desktop's smaller one would leave little of its icon.
    const float shrinkage = std::max(1.f, 48 / height());
    // At a height of 32 the shrinkage is 1.5, so insets of 6 and 12 become 4 and 8. From 48
    // upwards they stay as they are.
    AnchorToStretchInParent(iconImage,
                            UIEdgeInsets(leftAndTop, rightAndBottom, leftAndTop, rightAndBottom) / shrinkage);
}
