/*
 * Builds a panel with two lines of text at the top and one row of icons and logos at the bottom.
 * The row is made from the inside out: the social icons are stacked into a group of their own,
 * which then becomes the first item of the outer row. The buttons are null until `Initialize` has
 * run.
 */
#include "View/Scenes/MainMenuScene/Options/SocialInfoView.h"

#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"
#include "Texts/Texts.h"

namespace Pictures = BundleAssets::Image;

namespace {

constexpr float rowHeight = 50;

} // namespace

Vec2 SocialInfoView::defaultSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(768, 141) : Vec2(768, 155);
}

void SocialInfoView::Initialize() {
    UIView::Initialize();
    // Created first, so that it lies behind the texts and the row. It takes the view's size at
    // this moment.
    UIObject::CreateImage(this, "Background", Pictures::MainMenu::socialInfoBg, size());
    CreateTexts();

    // The width starts at 0 because the stacking below settles it from the items.
    auto* row = UIObject::Create(this, "Icons", {0, rowHeight});
    // The list is evaluated from left to right, so the icon group is complete, with its final
    // width, before the outer row is stacked.
    UILayout::StackToExpandHorizontally(
        {CreateSocialIcons(row),
         UIObject::CreateImage(row, "Korvel", Pictures::MainMenu::korvelLogo2, {112.82f, 39.99f}),
         UIObject::CreateImage(row, "Pelmo", Pictures::MainMenu::pelmoLogo, {157, 38})},
        row, 20);
    AnchorTo(row, ReferencePoint::Bottom, {0, 15});
}

void SocialInfoView::CreateTexts() {
    auto* credit = UIObject::CreateLabel(this, "Credit", ThemeTextAttributes::MainMenu::korvelText(),
                                         ThemeColor::MainMenu::korvelText, TextAlignment::Center,
                                         Texts::Value(Texts::UI::General::korvel));
    auto* invitation = UIObject::CreateLabel(this, "Invitation", ThemeTextAttributes::MainMenu::joinOnDiscordText(),
                                             ThemeColor::MainMenu::joinOnDiscordText, TextAlignment::Center,
                                             Texts::Value(Texts::UI::General::joinOnDiscordText));
    // Both boxes are 743 wide, just inside the default width of 768, and one line high. The text
    // is fitted to the box so that a long translation does not wrap out of it.
    for (Label* line : {credit, invitation}) {
        SetSize(line, 743, 24);
        FitOnOneLine(line, 12);
    }
    AnchorTo(credit, ReferencePoint::Top, {0, -16});
    // Hangs the invitation's top on the credit's bottom, so the credit has to be sized and
    // anchored before.
    SetOffset(invitation, ReferencePoint::Top, ReferencePoint::Bottom, credit);
}

UIElement* SocialInfoView::CreateSocialIcons(AnyNode parent) {
    auto* icons = UIObject::Create(parent, "Social icons", {0, rowHeight});
    // The negative inset lets the background reach 5 beyond the group on each side. It is
    // stretched and not sized, because the group has no width until its icons are stacked.
    AnchorToStretchInParent(UIObject::CreateSlicedImage(icons, "Background", Pictures::MainMenu::socialIconsBackground),
                            UIEdgeInsets(-5));

    // Adds the button to the picture's own node, so the picture's size is also the button's.
    const auto createIcon = [icons](std::string name, const BundleImage& picture, Vec2 size) {
        return UIObject::CreateImage(icons, std::move(name), picture, size)->node().AddComponent<BasicButton>();
    };
    instagramButton = createIcon("Instagram", Pictures::Icons::instagamIcon, {50, 50});
    facebookButton = createIcon("Facebook", Pictures::Icons::facebookIcon, {50, 50});
    twitterButton = createIcon("Twitter", Pictures::Icons::twitterIcon, {43, 44});
    discordButton = createIcon("Discord", Pictures::Icons::discordIcon, {52.8f, 40});
    // The icons are 195.8 wide in all. Three gaps of 35 make the group 300.8, and gaps of 20 make
    // it 255.8.
    UILayout::StackToExpandHorizontally({instagramButton, facebookButton, twitterButton, discordButton}, icons,
                                        VarnelSettings::hasExtraVerticalSpace() ? 20 : 35);
    return icons;
}
