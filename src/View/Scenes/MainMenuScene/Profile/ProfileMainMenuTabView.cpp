/*
 * Stacks the statistics and the account in one place and shows one of them at a time, or a notice
 * while there is no user. SetUp records whether a user exists, and SelectTab combines that with
 * the chosen sub-tab to decide what is visible. The buttons themselves hold the choice, which
 * ShowSameSubTabIn reads to carry it over to another tab view.
 */
#include "View/Scenes/MainMenuScene/Profile/ProfileMainMenuTabView.h"

#include "Bundle/Images/MainMenu.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Account/AccountContentView.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuTabButton.h"
#include "View/Scenes/MainMenuScene/Profile/Stats/StatsContentView.h"

namespace {

std::string ProfileTabButtonTitle(ProfileTab tab) {
    return Texts::Value(tab == ProfileTab::Stats ? Texts::UI::MainMenu::stats : Texts::UI::MainMenu::account);
}

} // namespace

void ProfileMainMenuTabView::Initialize() {
    RootMainMenuTabView::Initialize();
    auto* panel = UIObject::CreateImage(this, "Background", BundleAssets::Image::MainMenu::mainMenuTabBackground,
                                        {933, 439}, ThemeColor::MainMenu::tabBackgroundColor);
    CreateTitleText(Texts::Value(Texts::UI::MainMenu::profile), 50, 30);

    statsContentView = UIObject::Create<StatsContentView>(this, {}, size());
    accountContentView = UIObject::Create<AccountContentView>(this, {}, size());
    // Both buttons start unselected; SetUp makes the first choice.
    CreateTabButtons(panel);

    noInternetConnectionText_ = UIObject::CreateLabel(
        this, "No internet connection", ThemeTextAttributes::Profile::noInternetConnectionText, ThemeColor::burgundy,
        TextAlignment::Center, Texts::Value(Texts::UI::Profile::noInternetConnection));
    SetSize(noInternetConnectionText_, AccountView::defaultSize * 0.8f);
}

void ProfileMainMenuTabView::CreateTabButtons(AnyNode panel) {
    constexpr Vec2 buttonSize{254, MainMenuTabButton::defaultHeight};
    auto* header = UIObject::Create(this, "Tabs", buttonSize);
    for (const ProfileTab tab : {ProfileTab::Stats, ProfileTab::Account}) {
        auto* button = UIObject::Create<MainMenuTabButton>(header, {}, buttonSize);
        button->SetUp(ProfileTabButtonTitle(tab), /*isSelected=*/false);
        button->tapped().Subscribe(disposables, [this, tab] { TabTapped(tab); });
        tabButtons_[tab] = button;
    }
    // The negative spacing makes the buttons overlap: 254 + 254 - 8 = 500 wide.
    UILayout::StackToExpandHorizontally({tabButtons_[ProfileTab::Stats], tabButtons_[ProfileTab::Account]}, header, -8);
    SetOffset(header, ReferencePoint::Top, panel, {0, VarnelSettings::hasExtraVerticalSpace() ? -20.f : -10.f});
}

void ProfileMainMenuTabView::SetUp(bool isUserInitialized, bool isServerBusy) {
    // Stored before SelectTab, which reads it to decide whether any content may show.
    isUserInitialized_ = isUserInitialized;
    noInternetConnectionText_->SetActive(!isUserInitialized);
    noInternetConnectionText_->text =
        Texts::Value(isServerBusy ? Texts::UI::Profile::serverBusy : Texts::UI::Profile::noInternetConnection);
    SelectTab(ProfileTab::Stats);
}

// The new tab has to be a Profile tab too, or the cast throws. Call it after that tab's SetUp,
// which would otherwise switch back to the statistics. If no button is selected yet, the new tab
// is left as it is.
void ProfileMainMenuTabView::ShowSameSubTabIn(RootMainMenuTabView& newTab) const {
    for (const auto& [tab, button] : tabButtons_) {
        if (button->isSelected()) {
            dynamic_cast<ProfileMainMenuTabView&>(newTab).SelectTab(tab);
        }
    }
}

void ProfileMainMenuTabView::TabTapped(ProfileTab tab) {
    // A tap on the open sub-tab does nothing. The sound is played here and not in SelectTab, so
    // switches made by the code stay silent.
    if (!tabButtons_.at(tab)->isSelected()) {
        SelectTab(tab);
        AudioController::PlayEffect(BundleAssets::Sound::menuClackIn);
    }
}

void ProfileMainMenuTabView::SelectTab(ProfileTab tab) {
    for (const auto& [buttonTab, button] : tabButtons_) {
        button->SetSelectionState(buttonTab == tab ? UISelectionState::Selected : UISelectionState::Normal);
    }
    // Without a user both contents are hidden, though the buttons still show a selection.
    statsContentView->SetActive(isUserInitialized_ && tab == ProfileTab::Stats);
    accountContentView->SetActive(isUserInitialized_ && tab == ProfileTab::Account);
}
