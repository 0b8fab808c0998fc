/*
 * Builds a menu button from a background that takes the taps, a title and an icon, all in one
 * container. Initialize creates the three parts once, and SetUp then chooses which of them show,
 * picks their pictures and lays them out. Selection and enabling act afterwards on the opacity of
 * the whole view.
 */
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"

#include "Bundle/Images/Controls.h"

namespace Controls = BundleAssets::Image::Controls;

Vec2 MainMenuButton::defaultSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(237, 47) : Vec2(260, 60);
}

Vec2 MainMenuButton::smallSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(54, 50) : Vec2(68, 60);
}

void MainMenuButton::Initialize() {
    UIView::Initialize();
    container_ = UIObject::Create(this, "Container", size());

    backgroundImage = UIObject::CreateImage(container_, "Background");
    backgroundImage->type = ImageType::Sliced;
    button = backgroundImage->node().AddComponent<BasicButton>();

    titleText = UIObject::CreateLabel(container_, "Title", ThemeTextAttributes::MainMenu::defaultButtonText);
    // Title and icon are siblings of the background and lie over it, so neither may catch the taps
    // meant for the button.
    titleText->isHitTarget = false;

    iconImage = UIObject::CreateImage(container_, "Icon");
    iconImage->type = ImageType::KeepAspect;
    iconImage->isHitTarget = false;
}

void MainMenuButton::SetUp(std::string title, Style style, ColorStyle buttonColor, TextSize textSize,
                           IconStyle iconStyle) {
    iconImage->SetActive(iconStyle != IconStyle::NoIcon);
    if (iconStyle != IconStyle::NoIcon) {
        SetPicture(iconImage, Controls::MenuButtonIconImage(iconStyle));
    }

    // A button without text keeps its title, only hidden, so a later SetUp can show one again.
    titleText->SetActive(style == Style::WithText);
    titleText->text = std::move(title);
    SetAttributes(titleText, ThemeTextAttributes::MainMenu::MainMenuButtonTextForSize(textSize));
    EnableAutoSize(titleText, 14);

    const BundleImage background = Controls::ActionButtonBackground(
        buttonColor, style == Style::WithText ? ActionButtonSize::Big : ActionButtonSize::Small);
    SetPicture(backgroundImage, background);
    backgroundInsets_ = background.contentInsets();

    SetSize(container_, size());
    SetSize(backgroundImage, size());
    // Moves the picture against its insets' centre offset, so that an offset of (3, -2) places it
    // at (-3, 2).
    AnchorTo(backgroundImage, ReferencePoint::Center, -backgroundInsets_.centerOffset());
    LayOutContent(style, iconStyle);
}

// Uses the insets that SetUp read from the background picture, so SetUp has to come first. Insets
// of 12 by 10 in total turn a button of 200 by 60 into a picture of 212 by 70.
void MainMenuButton::UpdateLayout(Vec2 buttonSize) {
    SetSize(backgroundImage, buttonSize + backgroundInsets_.size());
}

void MainMenuButton::LayOutContent(Style style, IconStyle iconStyle) {
    if (iconStyle == IconStyle::NoIcon) {
        AnchorToStretchInParent(titleText, {15, 5});
    } else if (style == Style::Simple) {
        AnchorToStretchInParent(iconImage, {5, 15, 10, 20});
    } else {
        constexpr float iconSide = 22;
        constexpr float iconInset = 10;
        // An earlier SetUp may have left the icon stretched over its parent, so its anchors return
        // to a point before it gets a fixed size.
        SetAnchorsTo(iconImage, Anchors::ForPoint(ReferencePoint::Left));
        SetSize(iconImage, iconSide, iconSide);
        AnchorTo(iconImage, ReferencePoint::Left, {iconInset, 0});
        // Unequal on purpose: beside an icon the title sits 5 below the middle.
        AnchorToStretchInParent(titleText, {iconInset + iconSide, 5, 10, 0});
    }
}

void MainMenuButton::SetSelectionState(State state, bool animated) {
    state_ = state;
    // The former fade would otherwise go on and pull the opacity towards its own target.
    selectionFade_.Kill();
    // Normal and Selected look alike here; only Faded dims the button.
    selectionFade_ = Tweens::Fade(varnelGroup, state == State::Faded ? 0.4f : 1, 0.1f);
    if (!animated) {
        selectionFade_.Complete();
    }
}

// Leaves state_ alone, though it fades the same varnelGroup as SetSelectionState.
Tween MainMenuButton::SetEnabled(bool isEnabled) {
    return FadeAndUpdateInteractable(varnelGroup, isEnabled ? 1 : 0.5f, isEnabled, 0.3f);
}
