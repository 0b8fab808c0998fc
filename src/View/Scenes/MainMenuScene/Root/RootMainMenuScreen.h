#pragma once

#include "View/Scenes/MainMenuScene/Root/MainMenuRootOption.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

class MainMenuButton;
class PaintingCreatorStandView;
class RootMainMenuPresenter;
class SocialIconsView;
struct PaintingData;

/// The bottom of the main menu: the logo, a column of options and the easel, which give way to the chosen option's tab
/// and a back button.
class RootMainMenuScreen : public UIScreen {
public:
    static constexpr float tabSlideDuration = 0.5f;

    /// Builds a button and a tab for each option.
    void SetUp(std::vector<MainMenuRootOption> optionsInOrder, const PaintingData& paintingData);
    void SetUpButtons(bool isResumeVisible);

    void SelectOption(MainMenuRootOption option, bool animated);
    void DeselectAllOptions();

    /// None while the options are shown.
    std::optional<MainMenuRootOption> openedTab() const { return openedTab_; }
    const std::map<MainMenuRootOption, RootMainMenuTabView*>& tabs() const { return tabsByOption_; }

    /// Throws when the option is not listed, or its tab is of another kind.
    template <std::derived_from<RootMainMenuTabView> T = RootMainMenuTabView>
    T& Tab(MainMenuRootOption option) const {
        return dynamic_cast<T&>(*tabsByOption_.at(option));
    }

    // Each of these moves ends the one before it.

    /// The options, the logo, the icons and the easel, for a screen that takes their place.
    Sequence ShowElements();
    Sequence HideElements();
    Sequence ShowTabs(bool moveIn, float duration);
    Sequence RestoreOriginalPosition() { return ShowTabs(/*moveIn=*/false, tabSlideDuration); }

    /// The tab is the open one, and shown, at once. With none, the open tab is hidden when it has slid away.
    Sequence TransitionToTab(std::optional<MainMenuRootOption> tab);

    /// Hides the options now, and pops them out one by one. A change to their list waits until that is over.
    Sequence PopOutButtons();

    Observable<MainMenuRootOption> optionSelected() const { return optionSelected_; }
    Observable<Unit> backToMainMenuTapped() const;
    Observable<Unit> paintingCreatorButtonTapped() const;

    RootMainMenuPresenter* presenter = nullptr;
    Image* backgroundImage = nullptr;
    Image* varnelLogoImage = nullptr;
    Image* buttonsBackgroundImage = nullptr;
    UIView* tabsContainer = nullptr;
    PaintingCreatorStandView* paintingCreatorStandView = nullptr;
    MainMenuButton* backToMainMenuButton = nullptr;
    SocialIconsView* socialIconsContainer = nullptr;

private:
    /// An element that slides between its place and somewhere off the screen.
    class SlidingPart {
    public:
        SlidingPart() = default;

        /// The node's present position is its place.
        SlidingPart(AnyNode node, Vec2 wayOut, Ease easeOut);

        Tween Move(bool moveIn, float duration) const;

    private:
        Node* node_ = nullptr;
        Vec2 place_;
        Vec2 wayOut_;
        Ease easeOut_ = Ease::InCubic;
    };

    void AssembleView() override;
    void InitializeLayout();
    void CreateOption(MainMenuRootOption option);
    void OptionTapped(MainMenuRootOption option);
    void ShowOnlyOpenedTab();
    std::vector<MainMenuButton*> listedButtons() const;

    Sequence MoveOptions(bool moveIn, float duration);
    Sequence MoveElements(bool moveIn);
    Tween AnimatePaintingStand(bool isShown, float duration);

    std::vector<MainMenuRootOption> optionsInOrder_;
    std::map<MainMenuRootOption, MainMenuButton*> buttonsByOption_;
    std::map<MainMenuRootOption, RootMainMenuTabView*> tabsByOption_;
    std::optional<MainMenuRootOption> openedTab_;
    bool isResumeVisible_ = false;
    bool areButtonsPoppingOut_ = false;

    UIView* buttonsContainer_ = nullptr;
    SlidingPart buttonsPart_;
    SlidingPart logoPart_;
    SlidingPart socialsPart_;
    SlidingPart tabsPart_;
    SlidingPart backButtonPart_;
    Tween move_;
    Subject<MainMenuRootOption> optionSelected_;
};
