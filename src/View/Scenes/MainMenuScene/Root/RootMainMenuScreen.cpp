/*
 * Builds the root menu and moves it between two states, options shown or one tab shown. A tap on
 * an option marks its button and is only reported; the tab opens when `TransitionToTab` and
 * `ShowTabs` are called from outside. `openedTab_` is the shared state that decides which tab is
 * active and which taps count. The slides go through `SlidingPart`, and `move_` holds the latest
 * one so that the next can stop it.
 */
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

#include "Bundle/BundleAssets.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Controls/PaintingCreatorStandView.h"
#include "View/Scenes/MainMenuScene/Root/MainMenuTabFactory.h"
#include "View/Scenes/MainMenuScene/Root/SocialIconsView.h"
#include "View/Scenes/UIUtils/UIControlsAnimator.h"

namespace Pictures = BundleAssets::Image::MainMenu;

namespace {

// Used both to anchor the buttons and to work out the easel's place, so the two stay aligned.
constexpr float buttonsRightInset = 175;
constexpr UIEdgeInsets panelMargins(50, 40);

} // namespace

void RootMainMenuScreen::AssembleView() {
    backgroundImage = UIObject::CreateImage(view, "Background", Pictures::mainMenuBg);
    backgroundImage->material = BundleLoader::Load(BundleAssets::Material::mainMenuCoverDistortion);
    varnelLogoImage = UIObject::CreateImage(view, "Logo", Pictures::varnelLogo, {347, 113});

    buttonsContainer_ = UIObject::Create<UIView>(view, "ButtonsContainer", MainMenuButton::defaultSize());
    buttonsBackgroundImage =
        UIObject::CreateImage(buttonsContainer_, "Background", Pictures::mainMenuButtonsBackground);
    tabsContainer = UIObject::Create<UIView>(view, "TabsContainer", view->size());

    const Vec2 standSize = Vec2(132, 257.47f) * (VarnelSettings::hasExtraVerticalSpace() ? 1.4f : 1.6f);
    paintingCreatorStandView = UIObject::Create<PaintingCreatorStandView>(view, "Painting Creator Stand", standSize);
    paintingCreatorStandView->node().rotation = 8;

    backToMainMenuButton = UIObject::Create<MainMenuButton>(view, "Back To Main Menu", MainMenuButton::smallSize());
    backToMainMenuButton->SetUp({}, MainMenuButton::Style::Simple, MainMenuButton::ColorStyle::Burgundy,
                                MainMenuButton::TextSize::Normal, MainMenuButton::IconStyle::Back);

    socialIconsContainer = UIObject::Create<SocialIconsView>(view, "Social Icons Container");
    InitializeLayout();
}

// The anchors come before the sliding parts, because a part takes the node's position at its
// construction as the place to return to.
void RootMainMenuScreen::InitializeLayout() {
    AnchorToAspectFillInParent(backgroundImage);
    // The fill sets the size; the left anchor then keeps the left edge in view, so a picture that
    // is too wide loses its right side.
    AnchorTo(backgroundImage, ReferencePoint::Left);
    AnchorTo(varnelLogoImage, ReferencePoint::TopLeft, {95, -70});
    AnchorTo(buttonsContainer_, ReferencePoint::Right, {-buttonsRightInset, 0});
    AnchorTo(socialIconsContainer, ReferencePoint::BottomLeft, {120, 20});

    const Vec2 screenWidth(view->width(), 0);
    logoPart_ = {varnelLogoImage, -screenWidth, Ease::OutCubic};
    buttonsPart_ = {buttonsContainer_, screenWidth / 2, Ease::InCubic};
    // Sinks by a third of the view's height, while the other parts leave sideways.
    socialsPart_ = {socialIconsContainer, {0, -view->height() / 3}, Ease::InCubic};
    tabsPart_ = {tabsContainer, screenWidth, Ease::InCubic};

    // Anchoring puts the button at its shown place, so the part is recorded again from there. The
    // finished move of zero length then sends the button back out unless a tab is open. A left
    // inset of 44 is used as it is, and one of 0 becomes 20.
    FollowSafeArea([this, screenWidth](UIEdgeInsets insets) {
        AnchorTo(backToMainMenuButton, ReferencePoint::TopLeft, {std::max(insets.left, 20.f), -20});
        backButtonPart_ = {backToMainMenuButton, -screenWidth, Ease::OutCubic};
        backButtonPart_.Move(/*moveIn=*/openedTab_.has_value(), 0).Complete();
    });
}

void RootMainMenuScreen::SetUp(std::vector<MainMenuRootOption> optionsInOrder, const PaintingData& paintingData) {
    optionsInOrder_ = std::move(optionsInOrder);
    for (const MainMenuRootOption option : optionsInOrder_) {
        CreateOption(option);
    }
    paintingCreatorStandView->SetUp(paintingData);
}

void RootMainMenuScreen::CreateOption(MainMenuRootOption option) {
    auto* button = UIObject::Create<MainMenuButton>(buttonsContainer_, "Option", MainMenuButton::defaultSize());
    button->SetUp(Texts::UI::MainMenu::ButtonTitle(option), MainMenuButton::Style::WithText,
                  MainMenuButton::ColorStyle::Burgundy);
    button->tapped().Subscribe(this, [this, option] { OptionTapped(option); });
    buttonsByOption_[option] = button;

    // Quit only has a button, and the factory throws for an option without a tab. The other tabs
    // are built now but stay inactive until they are opened.
    if (option != MainMenuRootOption::Quit) {
        tabsByOption_[option] = MainMenuTabFactory::CreateTab(option, tabsContainer);
        tabsByOption_[option]->SetActive(false);
    }
}

void RootMainMenuScreen::SetUpButtons(bool isResumeVisible) {
    isResumeVisible_ = isResumeVisible;
    // During the pop-out only the wish is stored. The callback at its end calls this again with
    // the latest value.
    if (areButtonsPoppingOut_) {
        return;
    }
    buttonsByOption_.at(MainMenuRootOption::Resume)->SetActive(isResumeVisible);
    // The stacking resizes the container, so the background and the easel, which depend on that
    // size, come after it.
    UILayout::StackToExpandVertically(listedButtons(), buttonsContainer_, 20);
    SetSize(buttonsBackgroundImage, buttonsContainer_->size() + panelMargins.size());

    // From the panel's place rather than from the panel, which may have slid away.
    const Vec2 panelCorner(panelMargins.right - buttonsRightInset - buttonsBackgroundImage->width(),
                           -buttonsBackgroundImage->height() / 2);
    // The corner is the panel's lower left, measured from the middle of the view's right edge.
    // With a panel 400 high it lies 200 below the middle, and the easel's foot 250 below. The
    // easel thus moves when Resume comes or goes.
    AnchorTo(paintingCreatorStandView, Anchors::ForPoint(ReferencePoint::Right), ReferencePoint::BottomRight,
             panelCorner + Vec2(35, -50));
}

std::vector<MainMenuButton*> RootMainMenuScreen::listedButtons() const {
    std::vector<MainMenuButton*> buttons;
    for (const MainMenuRootOption option : optionsInOrder_) {
        if (option != MainMenuRootOption::Resume || isResumeVisible_) {
            buttons.push_back(buttonsByOption_.at(option));
        }
    }
    return buttons;
}

// `openedTab_` is cleared as soon as the way back begins, so a second tap on the button while it
// slides out is dropped.
Observable<Unit> RootMainMenuScreen::backToMainMenuTapped() const {
    return backToMainMenuButton->tapped().Where([this] { return openedTab_.has_value(); });
}

Observable<Unit> RootMainMenuScreen::paintingCreatorButtonTapped() const {
    // The easel can still be hit while it sinks away from an opening tab.
    return paintingCreatorStandView->button->tapped().Where([this] { return !openedTab_; });
}

void RootMainMenuScreen::OptionTapped(MainMenuRootOption option) {
    // An empty `openedTab_` differs from every option, so any tap counts while the options are
    // shown. A tap on the option that is already open is ignored.
    if (option != openedTab_) {
        SelectOption(option, /*animated=*/true);
        optionSelected_.OnNext(option);
    }
}

void RootMainMenuScreen::SelectOption(MainMenuRootOption option, bool animated) {
    // Quit opens nothing, so the present selection stays, though `OptionTapped` still reports the
    // tap.
    if (option == MainMenuRootOption::Quit) {
        return;
    }
    using State = MainMenuButton::State;
    for (const auto& [buttonOption, button] : buttonsByOption_) {
        button->SetSelectionState(buttonOption == option ? State::Selected : State::Normal, animated);
    }
}

void RootMainMenuScreen::DeselectAllOptions() {
    for (const auto& [option, button] : buttonsByOption_) {
        button->SetSelectionState(MainMenuButton::State::Normal, /*animated=*/true);
    }
}

Sequence RootMainMenuScreen::TransitionToTab(std::optional<MainMenuRootOption> tab) {
    const Sequence sequence(view);
    sequence.OnStart([] { AudioController::PlayEffect(BundleAssets::Sound::menuClackIn); });
    // Set now and not when the sequence plays, so that the tap filters and `openedTab` follow at
    // once.
    openedTab_ = tab;
    if (tab) {
        ShowOnlyOpenedTab();
    } else {
        // The old tab must stay visible while it slides away. The callback reads `openedTab_`
        // afresh, so a tab opened in the meantime is not hidden.
        sequence.InsertCallback(tabSlideDuration, [this] { ShowOnlyOpenedTab(); });
    }
    return sequence;
}

void RootMainMenuScreen::ShowOnlyOpenedTab() {
    for (const auto& [option, tab] : tabsByOption_) {
        // With no open tab the comparison is false for each one, and all are hidden.
        tab->SetActive(option == openedTab_);
    }
}

Sequence RootMainMenuScreen::PopOutButtons() {
    std::vector<Tween> popOuts;
    for (MainMenuButton* button : listedButtons()) {
        button->SetActive(false);
        popOuts.push_back(UIControlsAnimator::ButtonPopOut(button, 0.3f));
    }
    // Restacking or showing Resume now would disturb the buttons being animated, so `SetUpButtons`
    // holds back until the callback clears this.
    areButtonsPoppingOut_ = true;
    return SequenceBuilder::StackTweens(view, popOuts, 0.2f).AppendCallback([this] {
        areButtonsPoppingOut_ = false;
        SetUpButtons(isResumeVisible_);
    });
}

Sequence RootMainMenuScreen::ShowElements() {
    return MoveElements(/*moveIn=*/true);
}

Sequence RootMainMenuScreen::HideElements() {
    return MoveElements(/*moveIn=*/false);
}

Sequence RootMainMenuScreen::MoveElements(bool moveIn) {
    constexpr float duration = 0.4f;
    // An earlier move would pull the same nodes towards other targets. `ShowTabs` shares `move_`,
    // so either kind of move stops the other.
    move_.Kill();
    const Sequence sequence = MoveOptions(moveIn, duration).Join(AnimatePaintingStand(moveIn, duration));
    move_ = sequence;
    return sequence;
}

Sequence RootMainMenuScreen::ShowTabs(bool moveIn, float duration) {
    move_.Kill();
    // The options go the opposite way to the tabs: with `moveIn` true they leave while the tab and
    // the back button arrive.
    const Sequence sequence = MoveOptions(!moveIn, duration)
                                  .Join(tabsPart_.Move(moveIn, duration))
                                  .Join(backButtonPart_.Move(moveIn, duration));
    // On opening, the easel sinks from the start. On closing it waits for the slide to end: with a
    // slide of 0.5 it pops out from 0.5 to 0.8.
    sequence.Insert(moveIn ? 0 : duration, AnimatePaintingStand(!moveIn, 0.3f));
    move_ = sequence;
    return sequence;
}

Sequence RootMainMenuScreen::MoveOptions(bool moveIn, float duration) {
    return Sequence(view)
        .Append(buttonsPart_.Move(moveIn, duration))
        .Join(logoPart_.Move(moveIn, duration))
        .Join(socialsPart_.Move(moveIn, duration));
}

Tween RootMainMenuScreen::AnimatePaintingStand(bool isShown, float duration) {
    constexpr float overshoot = 4;
    return isShown ? TweenLibrary::PopOut(paintingCreatorStandView, duration, overshoot)
                   : TweenLibrary::SinkIn(paintingCreatorStandView, duration, overshoot);
}

// Only a pointer to the node is kept, so the node must outlive the part. Anchoring the node
// elsewhere later calls for a new part.
RootMainMenuScreen::SlidingPart::SlidingPart(AnyNode node, Vec2 wayOut, Ease easeOut)
    : node_(&*node), place_(node->localPosition()), wayOut_(wayOut), easeOut_(easeOut) {}

Tween RootMainMenuScreen::SlidingPart::Move(bool moveIn, float duration) const {
    // Both targets are fixed places, not steps from the present position, so a move that was cut
    // short can be reversed without drift. A place at x -400 with a way out of -1000 gives -1400
    // outside and -400 again inside.
    return Tweens::MoveLocal(node_, moveIn ? place_ : place_ + wayOut_, duration)
        .SetEase(moveIn ? Ease::InCubic : easeOut_);
}
