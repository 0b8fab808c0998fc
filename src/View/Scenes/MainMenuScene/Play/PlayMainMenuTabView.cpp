/*
 * Builds the panel with its row of tab buttons and, for each listed kind of game, a sub-tab view
 * with a presenter bound to it. A button only reports its tap; the selection changes when someone
 * calls the switch, which updates the buttons and the shown content together. The buttons hold the
 * selection, and the current tab is read back from them. Views are also recorded in the order they
 * were built, which lets a newly built tab take over the state of an old one position by position.
 */
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"

#include "Bundle/Images/MainMenu.h"
#include "Controllers/AppDependencies.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuTabButton.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/Play/Local/LocalGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Local/LocalGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/Tutorial/TutorialGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Tutorial/TutorialGameTabView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

namespace {

namespace Pictures = BundleAssets::Image::MainMenu;

// Gives the order in which buttons and contents are built, and its first entry is the answer when
// no button is selected. Solo has a title and a view but no button, so it cannot be switched to.
constexpr std::array listedTabs{GameType::Tutorial, GameType::Local, GameType::Online};

constexpr Vec2 panelSize{933, 439};
constexpr Vec2 tabButtonSize{237, MainMenuTabButton::defaultHeight};
constexpr float gapBelowTabButtons = 10;

std::string PlayTabButtonTitle(GameType gameType) {
    namespace Keys = Texts::UI::MainMenu;
    switch (gameType) {
    case GameType::Tutorial:
        return Texts::Value(Keys::tutorial);
    case GameType::Solo:
        return Texts::Value(Keys::solo);
    case GameType::Local:
        return Texts::Value(Keys::local);
    case GameType::Online:
        return Texts::Value(Keys::online);
    }
    throw KorvelUtilities::Base::CaseShouldNotOccurException();
}

// Needs an active scene director, which is dereferenced here. The view takes the parent's size at
// the time of the call, so the parent must have its final size by then.
template <class View, class Presenter>
View* CreateSubTab(AnyNode parent) {
    auto* view = UIObject::Create<View>(parent, {}, parent->size());
    CreateOwnedBy<Presenter>(view, *MainMenuSceneDirector::active, AppDependencies::active())->BindToView(view);
    return view;
}

} // namespace

PlayMainMenuTabView& PlayMainMenuTabView::InMenu() {
    return MainMenuScreens::rootScreen()->Tab<PlayMainMenuTabView>(MainMenuRootOption::Play);
}

float PlayMainMenuTabView::actionButtonVerticalOffset() {
    return VarnelSettings::hasExtraVerticalSpace() ? -MainMenuButton::defaultSize().y : -60;
}

void PlayMainMenuTabView::Initialize() {
    RootMainMenuTabView::Initialize();
    auto* panel = UIObject::CreateImage(this, "Background", Pictures::mainMenuTabBackground, panelSize,
                                        ThemeColor::MainMenu::tabBackgroundColor);
    CreateTitleText(Texts::Value(Texts::UI::MainMenu::play), 50, 30);

    const float gapAboveTabButtons = VarnelSettings::hasExtraVerticalSpace() ? 40 : 10;
    // The content gets what the header leaves of the panel's height of 439. Besides the button's
    // own height that is 20 less, or 50 less on a screen with extra vertical space.
    const float headerHeight = gapAboveTabButtons + tabButtonSize.y + gapBelowTabButtons;
    // Must exist before the loop below, because each sub-tab is built inside it.
    contentContainer_ = UIObject::Create(this, "Content", panelSize - Vec2(0, headerHeight));
    SetOffset(contentContainer_, ReferencePoint::Bottom, panel);

    auto* header = UIObject::Create(this, "Tabs", tabButtonSize);
    for (const GameType gameType : listedTabs) {
        tabButtons_[gameType] = CreateTabButton(header, gameType);
        // Only views entered in this map are shown and hidden by a switch.
        contentViewsByType[gameType] = CreateContentView(gameType);
    }
    // The negative spacing makes neighbours overlap by 8, so three buttons of 237 span 695.
    UILayout::StackToExpandHorizontally(tabButtons_.values(), header, -8);
    SetOffset(header, ReferencePoint::Top, panel, {0, -gapAboveTabButtons});

    // A squarer screen has no room beside the panel, so there she keeps below the Scoring Cards.
    const float artScale = VarnelSettings::hasExtraVerticalSpace() ? 0.62f : 1;
    auto* art = UIObject::CreateImage(this, "Art Image", Pictures::ArtImage::girlWithCat, Vec2(188, 310) * artScale);
    // The picture is created after the panel and its contents, and must not take taps meant for
    // what it covers.
    art->isHitTarget = false;
    AnchorTo(art, ReferencePoint::BottomRight);
}

MainMenuTabButton* PlayMainMenuTabView::CreateTabButton(AnyNode parent, GameType gameType) {
    auto* button = UIObject::Create<MainMenuTabButton>(parent, {}, tabButtonSize);
    button->SetUp(PlayTabButtonTitle(gameType), /*isSelected=*/false);
    button->tapped().Subscribe(disposables, [this, gameType] { tabTapped_.OnNext(gameType); });
    return button;
}

UIElement* PlayMainMenuTabView::CreateContentView(GameType gameType) {
    PlaySubTabView* view = CreateSubTabView(gameType);
    // Each call builds and records another view, even for a kind that has one already. The map by
    // type is left alone, so a view built from outside is not touched by later switches.
    builtContentViews_.emplace_back(gameType, view);
    return view;
}

PlaySubTabView* PlayMainMenuTabView::CreateSubTabView(GameType gameType) {
    switch (gameType) {
    case GameType::Tutorial:
        return CreateSubTab<TutorialGameTabView, TutorialGameTabPresenter>(contentContainer_);
    case GameType::Solo:
        return CreateSubTab<SoloGameTabView, SoloGameTabPresenter>(contentContainer_);
    case GameType::Local:
        return CreateSubTab<LocalGameTabView, LocalGameTabPresenter>(contentContainer_);
    case GameType::Online:
        return CreateSubTab<OnlineGameTabView, OnlineGameTabPresenter>(contentContainer_);
    }
    throw KorvelUtilities::Base::CaseShouldNotOccurException();
}

void PlayMainMenuTabView::SwitchTab(GameType gameType) {
    // An unlisted kind throws here, before any button or content has changed.
    const MainMenuTabButton* selected = tabButtons_.at(gameType);
    for (const auto& [type, button] : tabButtons_) {
        button->SetSelectionState(button == selected ? UISelectionState::Selected : UISelectionState::Normal);
        contentViewsByType.at(type)->SetActive(button == selected);
    }
}

void PlayMainMenuTabView::ShowSameSubTabIn(RootMainMenuTabView& newTab) const {
    auto& playTab = dynamic_cast<PlayMainMenuTabView&>(newTab);
    const GameType selected = currentlySelectedTab();
    // The switch comes first because the loop then copies each view's own visibility over it. That
    // keeps a solo set-up visible where it had replaced the selected sub-tab.
    playTab.SwitchTab(selected);
    // The new tab has built the listed sub-tabs in the same order, so the others follow them in the same places.
    for (std::size_t index = 0; index < builtContentViews_.size(); ++index) {
        const auto& [gameType, oldView] = builtContentViews_[index];
        // The new tab starts with its three listed views. If the old one also built a solo view,
        // index 3 equals the new size of 3, and the missing view is added just before it is used.
        if (index == playTab.builtContentViews_.size()) {
            playTab.CreateContentView(gameType);
        }
        PlaySubTabView& newView = *playTab.builtContentViews_[index].second;
        newView.SetActive(oldView->node().isActive());
        oldView->ShowSameChoicesIn(newView);
    }
    // The selection was restored without a tap, so the refresh that a tap on Online brings has to
    // be asked for here.
    if (selected == GameType::Online) {
        playTab.onlineTab().presenter->RefreshLobby();
    }
}

GameType PlayMainMenuTabView::currentlySelectedTab() const {
    // Buttons are created unselected, so before the first switch the search finds none and the
    // tutorial is returned.
    const auto selected = std::ranges::find_if(tabButtons_, [](const auto& tab) { return tab.second->isSelected(); });
    return selected == tabButtons_.end() ? listedTabs.front() : selected->first;
}

LocalGameTabView& PlayMainMenuTabView::localTab() const {
    // Valid only after initialization has filled the map; before that the lookup throws.
    return dynamic_cast<LocalGameTabView&>(*contentViewsByType.at(GameType::Local));
}

OnlineGameTabView& PlayMainMenuTabView::onlineTab() const {
    return dynamic_cast<OnlineGameTabView&>(*contentViewsByType.at(GameType::Online));
}
