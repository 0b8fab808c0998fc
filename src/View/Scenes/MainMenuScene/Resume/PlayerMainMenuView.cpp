/*
 * Builds one player's row from an indicator image, a number label and a name label to its right,
 * and then fills it in. Initialize must run first, because SetUp and the inline setters in the
 * header write straight to the widgets it creates.
 */
#include "View/Scenes/MainMenuScene/Resume/PlayerMainMenuView.h"

#include "Bundle/Images/MainMenu.h"
#include "Texts/Texts.h"

namespace Styles = ThemeTextAttributes::MainMenu;

void PlayerMainMenuView::Initialize() {
    UIView::Initialize();
    constexpr float textHeight = 22;
    onTurnBackgroundImage_ = UIObject::CreateSlicedImage(
        this, "On Turn", BundleAssets::Image::MainMenu::activePlayerIndicator, {width() + 30, height()});

    playerNumberText_ = UIObject::CreateLabel(this, "Number", Styles::playerNumber);
    playerNumberText_->wraps = false;
    SetSize(playerNumberText_, 35, textHeight);
    AnchorTo(playerNumberText_, ReferencePoint::Left, {5, 0});

    playerNameText_ = CreateNameLabel(this, "Name", Styles::playerName, Color::white, Styles::playerName.size * 0.6f,
                                      TextAlignment::Left);
    playerNameText_->maxNarrowingPercent = 20;
    // The 50 covers the inset of 5, the number's 35, the gap of 5 and 5 to spare at the right: a
    // row 234 wide leaves 184 for the name.
    SetSize(playerNameText_, width() - 50, height());
    SetOffset(playerNameText_, ReferencePoint::Left, ReferencePoint::Right, playerNumberText_, {5, 0});
}

void PlayerMainMenuView::SetUp(std::string_view playerName, int index, bool isThisUser) {
    playerNumberText_->text = Texts::UI::MainMenu::PlayerNumber(index);
    UpdatePlayerNameText(playerName);
    playerNumberText_->color = playerNameText_->color = isThisUser ? ThemeColor::pink : ThemeColor::burgundy;
}
