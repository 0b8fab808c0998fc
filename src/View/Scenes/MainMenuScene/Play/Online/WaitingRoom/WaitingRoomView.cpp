/*
 * Lays out the waiting room once and refills it from a single data record each time the game
 * changes. The set-up stores the record first, and the steps after it read the players, the host
 * and the fullness from there. Positions form a chain: the details hang from the back button's
 * caption, the player rows from the seat count and the copied note from the key, so texts are
 * sized before what hangs from them is placed. Taps are left to whoever subscribes to the public
 * buttons.
 */
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomView.h"

#include "Bundle/Images/Icons.h"
#include "Texts/Texts.h"
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardsPickerView.h"
#include "View/Scenes/Components/TooltipView.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomPlayerView.h"

namespace {

namespace Colors = ThemeColor::MainMenu;
namespace Icons = BundleAssets::Image::Icons;
namespace Keys = Texts::UI::MainMenu;
namespace Styles = ThemeTextAttributes::MainMenu;

constexpr float gapBetweenDetails = 90;

/// A detail comes from the server, as the key does, and may be of any length: it keeps clear of its neighbours, whose
/// icons stand the gap and about an icon's width apart.
constexpr float widestDetail = gapBetweenDetails + 30;
constexpr float playerLineWidth = 340;
constexpr double secondsOfCopiedNote = 1.5;

} // namespace

void WaitingRoomView::Initialize() {
    PlaySubTabView::Initialize();
    CreateDetails(/*below=*/CreateBackButton());
    leaveButton = CreateActionButton("Leave", Keys::leave);
    startButton = CreateActionButton("Start", Keys::start);
    CreatePlayers();

    scoringCardsPickerView = UIObject::Create<ScoringCardsPickerView>(this);
    AnchorTo(scoringCardsPickerView, ReferencePoint::Right, {-50, 15});

    explanationText_ = UIObject::CreateLabel(this, "Explanation", Styles::explanationText, Colors::waitingRoomInfoText,
                                             TextAlignment::Midline);
    copiedNoteView_ = UIObject::Create<TooltipView>(this, "CopiedNoteView");
    copiedNoteView_->SetText(Texts::Value(Keys::copied));
    SetCopiedNoteVisible(false);
}

Label* WaitingRoomView::CreateBackButton() {
    backButton = UIObject::Create<MainMenuButton>(this, "Back To Lobby", MainMenuButton::smallSize());
    backButton->SetUp({}, MainMenuButton::Style::Simple, MainMenuButton::ColorStyle::Pink,
                      MainMenuButton::TextSize::Normal, MainMenuButton::IconStyle::Back);
    AnchorTo(backButton, ReferencePoint::TopLeft, {50, 10});

    Label* caption = UIObject::CreateLabel(this, "To Lobby Text", Styles::OnlineGameTab::toLobbyTitleText(),
                                           Colors::lobbyTitleText, TextAlignment::Center, Texts::Value(Keys::toLobby));
    SetSize(caption, caption->preferredWidth(), 20);
    SetOffset(caption, ReferencePoint::Left, ReferencePoint::Right, backButton, {5, 0});
    return caption;
}

WaitingRoomView::Detail WaitingRoomView::CreateDetail(const std::string& name, const BundleImage& icon, Vec2 iconSize,
                                                      float gap) {
    const TextAttributes style = Styles::waitingRoomInfoText();
    return {UIObject::CreateImage(this, name + " Image", icon, iconSize, Colors::mainPlayerIconColor),
            CreateNameLabel(this, name, style, Colors::waitingRoomInfoText, 0.6f * style.size, TextAlignment::Midline),
            gap};
}

void WaitingRoomView::CreateDetails(AnyNode below) {
    seats_ = CreateDetail("Players", Icons::playerIcon, {27, 34}, 5);
    time_ = CreateDetail("Time", Icons::timeIcon, {30, 34}, 5);
    key_ = CreateDetail("Key", Icons::keyIcon, {44, 23}, 12);
    // The button sits on the key's own label, so it shares the node that is resized whenever the
    // key is shown.
    copyKeyButton = key_.text->node().AddComponent<BasicButton>();

    // The time icon is placed first, as the other two take their places from it, one on each side.
    SetOffset(time_.icon, ReferencePoint::Top, ReferencePoint::Bottom, below, {45, -25});
    SetOffset(seats_.icon, ReferencePoint::Right, ReferencePoint::Left, time_.icon, {-gapBetweenDetails, 0});
    SetOffset(key_.icon, ReferencePoint::Left, ReferencePoint::Right, time_.icon, {gapBetweenDetails, 0});
}

void WaitingRoomView::CreatePlayers() {
    // The height starts at zero and grows when the rows are stacked. A row is built for each
    // possible player, and later set-ups only switch rows on and off.
    playersContainer_ = UIObject::Create(this, "Players Container", {playerLineWidth, 0});
    for (int index = 0; index < GameConstants::maxNumberOfPlayers; ++index) {
        playersViews_.push_back(UIObject::Create<WaitingRoomPlayerView>(
            playersContainer_, {}, {playerLineWidth, WaitingRoomPlayerView::defaultHeight()}, index));
    }
}

void WaitingRoomView::SetUp(const LobbyRowUIData& gameData) {
    gameData_ = gameData;
    seats_.Show(std::to_string(gameData.numberOfPlayers));
    time_.Show(gameData.gameType);
    // Without a private key the text is empty and the icon is hidden.
    key_.Show(gameData.privateKey.value_or(""));
    key_.icon->SetActive(gameData.privateKey.has_value());
    // Placed again on each set-up, because the key's width may have changed.
    SetOffset(copiedNoteView_, ReferencePoint::Left, ReferencePoint::Right, key_.text, {20, 0});

    ShowPlayers();
    UpdateButtons();
    UpdateExplanationText();
}

void WaitingRoomView::Detail::Show(std::string_view value) const {
    SetNameText(text, value);
    // A text that would be 80 wide stays at 80, while one of 150 is cut to 120. The offset below
    // comes after this, so that it applies to the final size.
    SetSize(text, std::min(text->preferredWidth(), widestDetail), 22);
    SetOffset(text, ReferencePoint::Top, ReferencePoint::Bottom, icon, {0, -gap});
}

void WaitingRoomView::ShowPlayers() {
    std::vector<WaitingRoomPlayerView*> taken;
    for (WaitingRoomPlayerView* line : playersViews_) {
        // The number of rows taken so far is also the index of the next player. With three
        // players, the first three rows get indices 0, 1 and 2, and the fourth finds 3 < 3 false
        // and is hidden.
        line->SetActive(taken.size() < gameData_.players.size());
        if (line->isActive()) {
            const std::string& name = gameData_.players[taken.size()];
            line->SetUp(name, /*isHost=*/name == gameData_.hostName);
            taken.push_back(line);
        }
    }
    // Only the taken rows are stacked, so empty seats leave no gaps.
    UILayout::StackToExpandVertically(taken, playersContainer_, 5);
    SetOffset(playersContainer_, ReferencePoint::TopLeft, ReferencePoint::BottomLeft, seats_.text, {-20, -10});
}

void WaitingRoomView::UpdateButtons() {
    // Half a button plus 40 on each side of the centre leaves 80 between the two. For a width of
    // 285 the centres lie at -182.5 and 182.5. A guest sees only the leave button, which then
    // stands in the middle.
    const float fromCenter = leaveButton->width() / 2 + 40;
    leaveButton->node().anchoredPosition.x = gameData_.isUserHost ? -fromCenter : 0;
    startButton->node().anchoredPosition.x = fromCenter;
    startButton->SetActive(gameData_.isUserHost);
    // The host sees the button from the beginning but can press it only once every seat is taken.
    startButton->SetEnabled(gameData_.isUserHost && gameData_.isFull());
}

void WaitingRoomView::UpdateExplanationText() {
    // While seats are free, host and guest read the same text. Once the room is full, the host is
    // told that the game can start and a guest that the owner is awaited.
    const auto& whenFull = gameData_.isUserHost ? Keys::readyToStartGame : Keys::waitingForOwner;
    explanationText_->text = Texts::Value(gameData_.isFull() ? whenFull : Keys::waitingForPlayers);
    SetSize(explanationText_, explanationText_->preferredWidth(), 24);
    AnchorTo(explanationText_, ReferencePoint::Bottom, {0, 10});
}

void WaitingRoomView::ShowSameChoicesIn(PlaySubTabView& newView) const {
    // A note still showing starts its full time again in the new view. The cast throws if the new
    // view is of another kind.
    dynamic_cast<WaitingRoomView&>(newView).SetCopiedNoteVisible(copiedNoteView_->node().isActive());
}

void WaitingRoomView::SetCopiedNoteVisible(bool isVisible) {
    // The earlier timer is stopped first. Without that, a second copy one second after the first
    // would lose its note after half a second instead of the full 1.5.
    noteAutohide_.Dispose();
    if (isVisible) {
        copiedNoteView_->Show();
        noteAutohide_ = Timer(secondsOfCopiedNote).Subscribe(this, [this] { copiedNoteView_->Hide(); });
    } else {
        copiedNoteView_->Hide();
    }
}
