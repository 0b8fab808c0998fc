/*
 * Builds one row of the online lobby from gameData, which has to be filled before Initialize runs,
 * since all texts and pictures are read there once. The content forms a chain from left to right:
 * host, player count, time, each placed against the one before. The button stands apart at the
 * right edge. Whether the user has joined the game decides both the background and the button's
 * text.
 */
#include "View/Scenes/MainMenuScene/Play/Online/Lobby/LobbyRowView.h"

#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"

namespace Colors = ThemeColor::MainMenu;
namespace Pictures = BundleAssets::Image;
namespace Styles = ThemeTextAttributes::MainMenu;

void LobbyRowView::Initialize() {
    UIView::Initialize();
    const bool isJoined = gameData.gameStatus == OnlineGameStatus::Joined;
    Image* background = UIObject::CreateImage(this, "Background",
                                              isJoined ? Pictures::MainMenu::lobbyRowBackgroundJoined
                                                       : Pictures::MainMenu::lobbyRowBackgroundOpen,
                                              {540, height()});
    AnchorTo(background, ReferencePoint::Left);

    Label* host = CreateNameLabel("Host", Styles::lobbyRowHostText(), Colors::lobbyRowHostText, 250);
    SetNameText(host, gameData.hostName);
    SetOffset(host, ReferencePoint::Left, background, {20, 0});

    // Players present against seats in the game: two players in a game for four give "2/4".
    Label* players = UIObject::CreateLabel(this, "Players", Styles::lobbyRowHostText(), Colors::lobbyRowPlayersText,
                                           TextAlignment::Left,
                                           fmt::format("{}/{}", gameData.players.size(), gameData.numberOfPlayers));
    Label* time = UIObject::CreateLabel(this, "Time", Styles::lobbyRowTimeText(), Colors::lobbyRowTimeText,
                                        TextAlignment::Center, gameData.gameType);
    // The order matters: the second detail hangs on the players' label, which gets its size and
    // place in the first call.
    AppendDetail(host, 20, Pictures::Icons::playerIcon, 20, players);
    AppendDetail(players, 30, Pictures::Icons::timeIcon, 17, time);
    CreateButton();
}

void LobbyRowView::AppendDetail(AnyNode previous, float gap, const BundleImage& icon, float iconWidth, Label* text) {
    // The icon takes its node name from the label, so the one beside "Players" is called "Players
    // Image".
    Image* image =
        UIObject::CreateImage(this, text->node().name + " Image", icon, {iconWidth, 20}, Colors::lobbyIconsColor);
    SetOffset(image, ReferencePoint::Left, ReferencePoint::Right, previous, {gap, 0});
    // The label is fitted to its text before anything is placed after it, so the next detail
    // starts where this text ends, however long it is.
    SetSize(text, text->preferredWidth(), textHeight);
    SetOffset(text, ReferencePoint::Left, ReferencePoint::Right, image, {3, 0});
}

void LobbyRowView::CreateButton() {
    namespace Keys = Texts::UI::MainMenu;
    // The button is lower, 38 instead of 44, where the screen has extra vertical space.
    button = UIObject::Create<MainMenuButton>(this, "Button", {120, VarnelSettings::hasExtraVerticalSpace() ? 38 : 44});
    // Any status other than Joined offers to join, in line with the choice of background above.
    button->SetUp(Texts::Value(gameData.gameStatus == OnlineGameStatus::Joined ? Keys::enter : Keys::join),
                  MainMenuButton::Style::WithText, MainMenuButton::ColorStyle::Pink, MainMenuButton::TextSize::Medium);
    AnchorTo(button, ReferencePoint::Right, {-10, 0});
}
