/*
 * Assembles a sliding panel with a scrolling list, under a title and a back button that stay in
 * place. AssembleView makes the elements, and ShowList, which needs them, fills in the title and
 * the grid and has the derived screen asked for its cells. MoveContent shifts only the page.
 */
#include "View/Scenes/MainMenuScene/Profile/ProfileListScreen.h"

#include "Bundle/Images/MainMenu.h"

void ProfileListScreen::AssembleView() {
    CreatePanel();
    CreateHeader();
}

void ProfileListScreen::CreatePanel() {
    constexpr float overhang = 30;
    const float panelShare = VarnelSettings::hasLessVerticalAndExtraHorizontalSpace() ? 0.88f : 0.85f;

    page_ = UIObject::Create(view, "Page", view->size());
    // The extra height is sunk below the screen's edge. In a view 800 high with a share of 0.85,
    // the image is 710 high and 680 of it shows. The extra 50 of width puts the side edges out of
    // sight.
    backgroundImage_ =
        UIObject::CreateImage(page_, "Background", BundleAssets::Image::MainMenu::gamesPreviewScreenBackground,
                              {view->width() + 50, view->height() * panelShare + overhang});
    AnchorTo(backgroundImage_, ReferencePoint::Bottom, {0, -overhang});

    auto* list = UIObject::Create(page_, "List", view->size() * Vec2(1, 0.8f));
    AnchorTo(list, ReferencePoint::Bottom, {0, 10});
    collectionView_ = UIObject::Create<UICollectionView>(list, {}, list->size());
    collectionView_->SetScrollAxis(ScrollAxis::Vertical);
    collectionView_->dataSource = this;
    slider_ = UIObject::Create<UICollectionViewSlider>(list);
    slider_->AssignToCollectionView(collectionView_);
}

void ProfileListScreen::CreateHeader() {
    titleText = UIObject::CreateLabel(view, "Title", ThemeTextAttributes::Profile::gamesPreviewTitleText,
                                      ThemeColor::Profile::gamesPreviewTitle);
    SetSize(titleText, view->width(), 24);
    AnchorTo(titleText, ReferencePoint::Top, {0, -40});

    backButton = UIObject::Create<MainMenuButton>(view, "Back", MainMenuButton::smallSize());
    backButton->SetUp({}, MainMenuButton::Style::Simple, MainMenuButton::ColorStyle::Blue,
                      MainMenuButton::TextSize::Normal, MainMenuButton::IconStyle::Back);
    // Keeps at least 20 from the left edge: an inset of 47 gives 47, an inset of 0 gives 20.
    FollowSafeArea([this](UIEdgeInsets insets) {
        AnchorTo(backButton, ReferencePoint::TopLeft, {std::max(insets.left, 20.f), -20});
    });
}

void ProfileListScreen::ShowList(std::string title, const GridCollectionViewLayout::Grid& grid) {
    titleText->text = std::move(title);
    collectionView_->SetLayout<GridCollectionViewLayout>(grid);
    collectionView_->ReloadData();
    // Follows the reload, so that a new list doesn't open where the last one was scrolled to.
    collectionView_->SetNormalizedContentOffset({0, 1}, /*animated=*/false);
    slider_->LayOutOnCollectionView();
    // Read last, since the scroll area depends on the layout and the cells. Without any height to
    // scroll, the slider is hidden.
    slider_->SetActive(collectionView_->scrollAreaSize().y > 0);
}

Tween ProfileListScreen::MoveContent(bool moveIn, float duration) {
    // Zero is the place of rest. An image 710 high, with its top 680 above the lower edge, goes
    // down by 810 and ends 130 below that edge.
    const float y = moveIn ? 0 : -(backgroundImage_->height() + 100);
    return Tweens::MoveAnchoredY(page_, y, duration).SetEase(Ease::InCubic);
}
