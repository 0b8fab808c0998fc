/*
 * Builds the lobby's widgets once and refills its two lists of games on every refresh. The title,
 * scroll area, buttons and busy text are made in Initialize and stay, while Refresh replaces what
 * hangs under the scroll area's content node. A tap on a row goes into one subject owned by the
 * view, so a listener subscribes once and keeps hearing taps however often the rows are rebuilt.
 */
#include "View/Scenes/MainMenuScene/Play/Online/Lobby/LobbyView.h"

#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Play/Online/Lobby/LobbyRowView.h"

namespace {

namespace Keys = Texts::UI::MainMenu;

constexpr float listMargin = 10;
constexpr float gapBetweenLists = 35;

} // namespace

void LobbyView::Initialize() {
    PlaySubTabView::Initialize();
    CreateTitle();
    CreateScrollView();
    CreateButtons();
    CreateServerBusyText();
}

void LobbyView::CreateTitle() {
    Label* title =
        UIObject::CreateLabel(this, "Lobby Title", ThemeTextAttributes::MainMenu::OnlineGameTab::lobbyTitleText(),
                              ThemeColor::MainMenu::lobbyTitleText, TextAlignment::Center, Texts::Value(Keys::lobby));
    SetSize(title, title->preferredWidth(), 28);
    AnchorTo(title, ReferencePoint::Top, {-100, -10});
}

void LobbyView::CreateScrollView() {
    // The area is centred with 100 free on each side. It starts 45 below the top and leaves 18 at
    // the bottom: in a view of 1000 by 500 it is 800 by 437.
    gamesScrollRect_ =
        UIObject::CreateWithComponent<KVScrollRect>(this, "GamesScrollView", size() - Vec2(200, 45 + 18));
    AnchorTo(gamesScrollRect_, ReferencePoint::Top, {0, -45});

    auto* viewport = UIObject::CreateWithComponent<Mask>(gamesScrollRect_, "Viewport");
    viewport->node().AddComponent<GraphicRaycastTarget>();
    AnchorToStretchInParent(viewport);
    gamesContent_ = UIObject::Create(viewport, "Content");

    gamesScrollRect_->viewport = &viewport->node();
    gamesScrollRect_->content = &gamesContent_->node();
    gamesScrollRect_->elasticity = 0.13f;
    gamesScrollRect_->horizontal = false;
}

void LobbyView::CreateButtons() {
    createNewButton = CreateActionButton("Create New", Keys::createNew);
    // For a width of 200, x becomes -110. With a centred pivot, the right edge then lies 10 left
    // of the anchor, and the 20 gap puts the join button 10 right of it.
    createNewButton->node().anchoredPosition.x = -createNewButton->width() / 2 - 10;
    joinPrivateButton = CreateActionButton("Join Game", Keys::joinGame);
    SetOffset(joinPrivateButton, ReferencePoint::Left, ReferencePoint::Right, createNewButton, {20, 0});

    refreshButton = UIObject::Create<MainMenuButton>(this, "Refresh", MainMenuButton::smallSize());
    refreshButton->SetUp(Texts::Value(Keys::refresh), MainMenuButton::Style::Simple, MainMenuButton::ColorStyle::Pink,
                         MainMenuButton::TextSize::Small, MainMenuButton::IconStyle::Refresh);
    // Needs the scroll area, so CreateScrollView has to run first.
    SetOffset(refreshButton, ReferencePoint::BottomLeft, ReferencePoint::TopRight, gamesScrollRect_, {15, 0});
}

void LobbyView::CreateServerBusyText() {
    // A child of the scroll area and not of its content, so Refresh does not destroy it with the
    // old lists.
    serverBusyText_ = UIObject::CreateLabel(
        gamesScrollRect_, "Server Busy", ThemeTextAttributes::Profile::noInternetConnectionText, ThemeColor::burgundy,
        TextAlignment::Center, Texts::Value(Texts::UI::Profile::serverBusy));
    SetSize(serverBusyText_, gamesScrollRect_->size() * 0.8f);
    serverBusyText_->SetActive(false);
}

void LobbyView::ShowServerBusy(bool isBusy) {
    serverBusyText_->SetActive(isBusy);
}

void LobbyView::Refresh(const std::vector<LobbyRowUIData>& joinedGames, const std::vector<LobbyRowUIData>& openGames) {
    // The rows go with their lists, so a pointer to a row must not be kept across a refresh.
    for (const auto& oldList : gamesContent_->node().children()) {
        DeactivateAndDestroy(*oldList);
    }
    UIElement* joined = CreateList("JoinedGames", joinedGames);
    UIElement* open = CreateList("OpenGames", openGames);

    SetWidth(gamesContent_, gamesScrollRect_->width());
    UILayout::StackToExpandVertically({joined, open}, gamesContent_, gapBetweenLists, listMargin, listMargin);
    // The content's position is the scroll position, so placing it anew is what ends any
    // scrolling.
    AnchorTo(gamesContent_, ReferencePoint::TopLeft, {}, /*adjustPivot=*/true);
}

UIElement* LobbyView::CreateList(std::string name, const std::vector<LobbyRowUIData>& games) {
    const Vec2 rowSize(gamesScrollRect_->width(), LobbyRowView::defaultHeight());
    // The height starts at 0 and grows when the rows are stacked: three rows of 30 with gaps of 15
    // make 120. Without games the list stays, just without rows.
    UIElement* list = UIObject::Create(gamesContent_, std::move(name), {rowSize.x, 0});

    std::vector<LobbyRowView*> rows;
    for (const LobbyRowUIData& game : games) {
        auto* row = rows.emplace_back(UIObject::Create<LobbyRowView>(list, {}, rowSize, game));
        // The subscription is bound to the row and ends with it.
        row->button->tapped().Subscribe(row, [this, row] { rowTapped_.OnNext(row->gameData); });
    }
    UILayout::StackToExpandVertically(rows, list, 15);
    return list;
}
