/*
 * Builds one row of the waiting room once, then refills its name and crown on each set-up while
 * the number stays as built.
 */
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomPlayerView.h"

#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"
#include "Texts/Texts.h"

void WaitingRoomPlayerView::Initialize() {
    namespace Colors = ThemeColor::MainMenu;
    namespace Pictures = BundleAssets::Image;

    UIView::Initialize();
    AnchorToStretchInParent(
        UIObject::CreateSlicedImage(this, "Background", Pictures::MainMenu::waitingRoomRowBackground));
    crownImage_ = UIObject::CreateImage(this, "Crown", Pictures::Icons::crownIcon, {31, 21}, Colors::crownColor);
    AnchorTo(crownImage_, ReferencePoint::Right, {-10, 0});

    const TextAttributes style = ThemeTextAttributes::MainMenu::waitingRoomRowPlayerText();
    Label* number = UIObject::CreateLabel(this, "Player number", style, Colors::waitingRoomRowPlayerNumberText,
                                          TextAlignment::Midline, Texts::UI::MainMenu::PlayerNumber(index_));
    SetSize(number, 35, textHeight);
    AnchorTo(number, ReferencePoint::Left, {10, 0});

    // The number is sized first because its width counts here. The 40 is four gaps of 10: before
    // the number, between number and name, between name and crown, and after the crown. With the
    // crown's 31 and the number's 35, the name gets the row's width less 106.
    playerNameText_ = CreateNameLabel("Name", style, Colors::waitingRoomRowPlayerText,
                                      width() - number->width() - 40 - crownImage_->width());
    SetOffset(playerNameText_, ReferencePoint::Left, ReferencePoint::Right, number, {10, 0});
}

void WaitingRoomPlayerView::SetUp(std::string playerName, bool isHost) {
    SetNameText(playerNameText_, playerName);
    crownImage_->SetActive(isHost);
}
