/*
 * Lays out a row with the number at the left, the pencil at the right and the name field filling
 * what lies between them. The editing itself comes from the base class, and `SetUp` fills in the
 * number and the name once `Initialize` has created their controls.
 */
#include "View/Scenes/MainMenuScene/Play/Seats/PlayerRowView.h"

#include "Bundle/Images/MainMenu.h"
#include "Texts/Texts.h"

Vec2 PlayerRowView::defaultSize() {
    return {328, VarnelSettings::hasExtraVerticalSpace() ? 30 : 36};
}

void PlayerRowView::Initialize() {
    PlayerNameView::Initialize();
    AnchorToStretchInParent(
        UIObject::CreateSlicedImage(this, "Background", BundleAssets::Image::MainMenu::playerRowBackground));

    playerNumberText_ = UIObject::CreateLabel(this, "Number", ThemeTextAttributes::MainMenu::playerRowNumber,
                                              ThemeColor::burgundy, TextAlignment::Left);
    playerNumberText_->isHitTarget = false;
    SetSize(playerNumberText_, 35, 22);
    AnchorTo(playerNumberText_, ReferencePoint::Left, {8, 0});

    CreateNameField(ThemeColor::burgundy, TextAlignment::Left);
    SetSize(editIcon, 22, 22);
    AnchorTo(editIcon, ReferencePoint::Right, {-5, 0});

    constexpr float margin = 10;
    // Measured between controls that are already placed, so the number and the pencil have to be
    // laid out first. At a width of 328 the number ends at 8 + 35 = 43 and the pencil begins at
    // 328 - 5 - 22 = 301. The gap is 258, which leaves 238 for the field.
    const Vec2 gap =
        UILayout::DistanceVector(ReferencePoint::Right, playerNumberText_, ReferencePoint::Left, editIcon, this);
    SetSize(playerNameInput, gap.x - 2 * margin, height());
    SetOffset(playerNameInput, ReferencePoint::Left, ReferencePoint::Right, playerNumberText_, {margin, 0});
}

void PlayerRowView::SetUp(int index, SeatName assignedName) {
    playerNumberText_->text = Texts::UI::MainMenu::PlayerNumber(index);
    SetPlayerName(std::move(assignedName));
}
