/*
 * Shows the resumable games as a row of cards that scrolls sideways above a button. All cards, one
 * local and a fixed number of online ones, are created once in Initialize; SetUp fills and shows
 * those it needs, hides the others, lays out the row and selects the first. Taps on any card leave
 * through a single subject, and the view does not select the tapped card itself: whoever listens
 * calls SelectGame.
 */
#include "View/Scenes/MainMenuScene/Resume/ResumeMainMenuTabView.h"

#include "Bundle/Images/MainMenu.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Resume/ResumeGameCellView.h"

namespace {

constexpr Vec2 backgroundSize{933, 439};

} // namespace

void ResumeMainMenuTabView::Initialize() {
    RootMainMenuTabView::Initialize();
    const std::string title = Texts::Value(Texts::UI::MainMenu::resume);
    auto* background = UIObject::CreateImage(this, "Background", BundleAssets::Image::MainMenu::mainMenuTabBackground,
                                             backgroundSize, ThemeColor::MainMenu::tabBackgroundColor);
    CreateTitleText(title, /*titleHeight=*/50, /*distanceFromTop=*/30);
    CreateScrollingRow();

    resumeGameButton_ = UIObject::Create<MainMenuButton>(this, "Resume Game", {285, MainMenuButton::defaultSize().y});
    resumeGameButton_->SetUp(title, MainMenuButton::Style::WithText, MainMenuButton::ColorStyle::Burgundy);
    SetOffset(resumeGameButton_, ReferencePoint::Top, ReferencePoint::Bottom, background, {0, -5});
}

void ResumeMainMenuTabView::CreateScrollingRow() {
    // As high as the panel: a card of five players, with its marker and its clock, needs all of that.
    Node& viewport = UIObject::CreateWithComponent<Graphic>(this, "Games", backgroundSize - Vec2(40, 0))->node();
    viewport.AddComponent<Mask>();
    // The width starts at 0 because LayOutCells sets it to fit the cards shown.
    gamesContent_ = UIObject::Create(viewport, "Content", {0, 340});

    auto* scrollRect = viewport.AddComponent<KVScrollRect>();
    scrollRect->content = &gamesContent_->node();
    scrollRect->vertical = false;
    scrollRect->elasticity = 0.13f;

    localGameCell_ = CreateCell();
    std::ranges::generate(onlineGameCells_, [this] { return CreateCell(); });
}

// A card stays hidden until SetUp has a game for it. The handler captures the card, so one stream
// can tell listeners which card was tapped.
ResumeGameCellView* ResumeMainMenuTabView::CreateCell() {
    auto* cell = UIObject::Create<ResumeGameCellView>(gamesContent_, "Game");
    cell->SetActive(false);
    cell->tapped().Subscribe(disposables, [this, cell] { gameTapped_.OnNext(cell); });
    return cell;
}

void ResumeMainMenuTabView::SetUp(const std::optional<LocalGameUIData>& localGame,
                                  const std::vector<OnlineGameUIData>& onlineGames) {
    // Holds just the visible cards, in display order with the local one first; layout and
    // selection work on this list alone.
    allPresentedGames_.clear();
    localGameCell_->SetActive(localGame.has_value());
    if (localGame) {
        localGameCell_->SetUpLocalGame(*localGame);
        allPresentedGames_.push_back(localGameCell_);
    }
    for (std::size_t index = 0; index < onlineGameCells_.size(); ++index) {
        ResumeGameCellView* cell = onlineGameCells_[index];
        // With two online games, slots 0 and 1 are shown and the remaining ones hidden. Games past
        // the last slot are never reached.
        cell->SetActive(index < onlineGames.size());
        if (cell->isActive()) {
            cell->SetUpOnlineGame(onlineGames[index]);
            allPresentedGames_.push_back(cell);
        }
    }
    // Runs after the cards are filled, since filling a card also sets its size.
    LayOutCells();
    if (!allPresentedGames_.empty()) {
        SelectGame(allPresentedGames_.front());
    }
}

void ResumeMainMenuTabView::LayOutCells() {
    constexpr float margin = 75;
    UILayout::StackToExpandHorizontally(allPresentedGames_, gamesContent_, 25, margin, margin);
    // With cards 240 wide, gaps of 25 and two margins of 75, three cards need 720 + 50 + 150 = 920
    // and are centred below the limit of 933. Four need 1185, so the row is anchored at the left
    // and starts with its first card in sight.
    const bool overflows = gamesContent_->width() > backgroundSize.x;
    AnchorTo(gamesContent_, overflows ? ReferencePoint::Left : ReferencePoint::Center, {0, -20}, /*adjustPivot=*/true);
}

void ResumeMainMenuTabView::SelectGame(const ResumeGameCellView* cell) {
    for (ResumeGameCellView* presented : allPresentedGames_) {
        // Visiting all visible cards keeps at most one selected; a pointer that is not among them
        // deselects every one.
        presented->SetSelected(presented == cell);
    }
}

ResumeGameCellView* ResumeMainMenuTabView::currentlySelectedGame() const {
    // The cards themselves hold the selection, so it is searched for here. Hidden cards are not in
    // the list and cannot be returned, even if they were selected before.
    const auto cell = std::ranges::find_if(allPresentedGames_, &ResumeGameCellView::isSelected);
    return cell == allPresentedGames_.end() ? nullptr : *cell;
}

ResumeGameCellView* ResumeMainMenuTabView::CellForOnlineGame(const std::string& gameId) const {
    const auto cell = std::ranges::find_if(onlineGameCells_, [&gameId](const ResumeGameCellView* candidate) {
        // The check for an active card is needed because a hidden one keeps the id of the game it
        // showed last.
        return candidate->isActive() && candidate->gameId() == gameId;
    });
    return cell == onlineGameCells_.end() ? nullptr : *cell;
}

Observable<Unit> ResumeMainMenuTabView::resumeGameTapped() const {
    return resumeGameButton_->tapped();
}
