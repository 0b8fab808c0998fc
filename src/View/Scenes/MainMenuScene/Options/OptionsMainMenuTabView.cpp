/*
 * Builds the settings column and fits it between the title and the social info. The work goes in
 * stages: create the rows, stack the ones that are active, then measure the result and shrink or
 * move it if it comes too low. Each stage relies on the one before, so their order in `Initialize`
 * matters. The rows sit in one container, which lets the last stage scale and move them together.
 */
#include "View/Scenes/MainMenuScene/Options/OptionsMainMenuTabView.h"

#include "Bundle/Images/MainMenu.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/CheckboxItemView.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Options/OptionsSliderItem.h"
#include "View/Scenes/MainMenuScene/Options/SocialInfoView.h"

namespace Titles = Texts::UI::MainMenu;

namespace {

constexpr float titleInset = 30;
constexpr float titleHeight = 50;
constexpr float rowSpacing = 20;
constexpr UIEdgeInsets backgroundMargins(55, 25);

// The rows are created with this size and `LayOutSettings` computes with it again, so both must
// get the same answer.
Vec2 rowSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(478, 25) : Vec2(478, 35);
}

} // namespace

void OptionsMainMenuTabView::Initialize() {
    RootMainMenuTabView::Initialize();
    CreateTitleText(Texts::Value(Titles::options), titleHeight, titleInset);
    // Made before the settings, because the last step measures the distance to it.
    socialInfoView = UIObject::Create<SocialInfoView>(this, "Social info", SocialInfoView::defaultSize());
    AnchorTo(socialInfoView, ReferencePoint::Bottom);
    CreateSettings();
    LayOutSettings();
    KeepSettingsAboveSocialInfo();
}

// Needs no check for the platform, as the resolution picker exists even where it is hidden.
void OptionsMainMenuTabView::ResetDropdownPickers() {
    resolutionPickerView->SetDropdownPickerOpened(false);
    languagePickerView->SetDropdownPickerOpened(false);
}

void OptionsMainMenuTabView::CreateSettings() {
    contentContainer_ = UIObject::Create(this, "Settings");
    // Created first to lie behind the rows. It has no size yet, since that depends on which rows
    // are active; `LayOutSettings` sets it.
    backgroundImage_ =
        UIObject::CreateImage(contentContainer_, "Background", BundleAssets::Image::MainMenu::mainMenuTabBackground, {},
                              ThemeColor::MainMenu::tabBackgroundColor);

    musicSliderItem = UIObject::Create<OptionsSliderItem>(contentContainer_, "Music", rowSize());
    musicSliderItem->SetTitle(Texts::Value(Titles::musicSliderTitle));
    sfxSliderItem = UIObject::Create<OptionsSliderItem>(contentContainer_, "Sfx", rowSize());
    sfxSliderItem->SetTitle(Texts::Value(Titles::sfxSliderTitle));

    fullScreenCheckboxView = UIObject::Create<CheckboxItemView>(contentContainer_, "Full screen", rowSize());
    fullScreenCheckboxView->SetUp(Texts::Value(Titles::fullscreen));
    autoEndTurnCheckboxView = UIObject::Create<CheckboxItemView>(contentContainer_, "Auto-end turn", rowSize());
    autoEndTurnCheckboxView->SetUp(Texts::Value(Titles::autoEndTurn));

    readRulebookButton = UIObject::Create<MainMenuButton>(contentContainer_, "Rulebook", MainMenuButton::defaultSize());
    readRulebookButton->SetUp(Texts::Value(Titles::readRulebook), MainMenuButton::Style::WithText,
                              MainMenuButton::ColorStyle::Burgundy);

    // Last, and the upper one after the lower, so that an open list covers what lies below it.
    languagePickerView = UIObject::Create<DropdownPickerView>(contentContainer_, "Language", rowSize());
    languagePickerView->SetUp(Texts::Value(Titles::language));
    resolutionPickerView = UIObject::Create<DropdownPickerView>(contentContainer_, "Resolution", rowSize());
    resolutionPickerView->SetUp(Texts::Value(Titles::resolution));
    // Elsewhere the resolution row is hidden, so there is nothing to line the language up with.
    if (VarnelSettings::isDesktopPlatform()) {
        DropdownPickerView::AlignValues(*languagePickerView, *resolutionPickerView);
    }

    // Hidden and not left out, so that the presenter can bind both without a null check.
    resolutionPickerView->SetActive(VarnelSettings::isDesktopPlatform());
    fullScreenCheckboxView->SetActive(VarnelSettings::isDesktopPlatform());
}

void OptionsMainMenuTabView::LayOutSettings() {
    // This is the order on screen from top to bottom. It differs from the order of creation, which
    // decides what covers what.
    std::vector<UIView*> rows{musicSliderItem,        sfxSliderItem,      resolutionPickerView,
                              fullScreenCheckboxView, languagePickerView, autoEndTurnCheckboxView};
    // Hidden rows must go before anything is measured, or they would leave holes. A desktop keeps
    // all six rows and other platforms keep four.
    std::erase_if(rows, [](const UIView* row) { return !row->node().isActive(); });
    // Six rows of 35 with five gaps of 20 make 310.
    const float rowsHeight = UILayout::PreferredStackLength(ReferenceAxis::Vertical, rows, rowSpacing);
    const float buttonGap = VarnelSettings::hasExtraVerticalSpace() ? 20 : 40;

    // One row short, so that the button hangs over the background's lower edge.
    const float contentHeight = rowsHeight + buttonGap + readRulebookButton->height() - rowSize().y - rowSpacing;
    // With rows of 35, the button's lower edge ends 35 + 20 = 55 below the container's.
    SetSize(contentContainer_, rowSize().x, contentHeight);
    AnchorTo(contentContainer_, ReferencePoint::Center, {0, 30});
    SetSize(backgroundImage_, contentContainer_->size() + backgroundMargins.size());

    // Offsets below the top edge are negative. Rows of 35 start at 0, -55, -110 and so on.
    float top = 0;
    for (UIView* row : rows) {
        AnchorTo(row, ReferencePoint::Top, {0, top});
        top -= row->height() + rowSpacing;
    }
    // Measured from `rowsHeight` and not from `top`, which already includes a row gap after the
    // last row.
    AnchorTo(readRulebookButton, ReferencePoint::Top, {0, -rowsHeight - buttonGap});
}

// Does nothing if the button already ends at least `gap` above the social info. Otherwise the
// settings are scaled to the free height, if they are too tall for it, and then moved so that
// exactly `gap` remains.
void OptionsMainMenuTabView::KeepSettingsAboveSocialInfo() {
    constexpr float gap = 10;
    // Positive when the second point lies below the first, as y grows upwards.
    const auto drop = [this](ReferencePoint from, AnyNode upper, ReferencePoint to, AnyNode lower) {
        return -UILayout::DistanceVector(from, upper, to, lower, this).y;
    };
    // A function and not a value, because it is needed again after the scaling has changed the
    // distance.
    const auto clearance = [&] {
        return drop(ReferencePoint::Bottom, readRulebookButton, ReferencePoint::Top, socialInfoView) - gap;
    };
    if (clearance() >= 0) {
        return;
    }
    // The full extent runs from the background's top to the button's bottom, since the button
    // hangs out below.
    const float needed = drop(ReferencePoint::Top, backgroundImage_, ReferencePoint::Bottom, readRulebookButton);
    // A view 768 high with 155 of social info leaves 768 - 30 - 50 - 155 - 20 = 513, with one gap
    // under the title and one above the social info.
    const float available = height() - titleInset - titleHeight - socialInfoView->height() - 2 * gap;
    // Never enlarges: 450 available for 500 needed gives 0.9, while 600 for 500 stays at 1 and the
    // settings are only moved.
    contentContainer_->node().SetScale(std::min(1.f, available / needed));
    // Measured after the scaling. A clearance of -30 raises the content by 30, and a positive one
    // lowers it.
    contentContainer_->node().anchoredPosition.y -= clearance();
}
