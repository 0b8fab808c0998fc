/*
 * Lays out a cluster of three player icons with the count beneath it and a button in each bottom
 * corner. `Initialize` fixes the view's size from the button and label sizes and creates the label
 * and buttons that the header's inline methods use, so it has to run before any of them. Taps only
 * come out as observables; the count shown changes when the owner passes in a new one.
 */
#include "View/Scenes/MainMenuScene/Play/Seats/AddRemovePlayerView.h"

#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"

namespace {

namespace Pictures = BundleAssets::Image;
namespace Colors = ThemeColor::MainMenu;

constexpr Vec2 iconSize{24, 26};
constexpr Vec2 countSize{34, 30};

} // namespace

void AddRemovePlayerView::Initialize() {
    UIView::Initialize();
    const Vec2 buttonSize = VarnelSettings::hasExtraVerticalSpace() ? Vec2(42, 36) : Vec2(50, 44);
    // The width holds both buttons with the count between them, the height a button with the icons
    // above it: 2 * 50 + 34 = 134 by 44 + 26 = 70, or 118 by 62 with the smaller buttons.
    SetSize(this, 2 * buttonSize.x + countSize.x, buttonSize.y + iconSize.y);

    Image* mainIcon = CreateIcons();
    playerCountText = UIObject::CreateLabel(this, "Player count", ThemeTextAttributes::MainMenu::playerCountText(),
                                            Colors::playerCountTextColor);
    SetSize(playerCountText, countSize);
    // Hangs from the middle icon, so the icons have to be placed first.
    SetOffset(playerCountText, ReferencePoint::Top, ReferencePoint::Bottom, mainIcon, {0, -3});

    const auto createButton = [&](std::string name, const BundleImage& picture, ReferencePoint corner) {
        auto* image = UIObject::CreateImage(this, std::move(name), picture, buttonSize);
        AnchorTo(image, corner);
        return image->node().AddComponent<BasicButton>();
    };
    addPlayerButton = createButton("Add player", Pictures::MainMenu::addPlayerImage, ReferencePoint::BottomRight);
    removePlayerButton =
        createButton("Remove player", Pictures::MainMenu::removePlayerImage, ReferencePoint::BottomLeft);
}

Image* AddRemovePlayerView::CreateIcons() {
    const auto createIcon = [this](std::string name, float scale, Color color) {
        return UIObject::CreateImage(this, std::move(name), Pictures::Icons::playerIcon, iconSize * scale, color);
    };
    auto* left = createIcon("PlayerIconLeft", 0.7f, Colors::secondaryPlayerIconColor);
    auto* right = createIcon("PlayerIconRight", 0.7f, Colors::secondaryPlayerIconColor);
    auto* middle = createIcon("PlayerIcon", 1, Colors::mainPlayerIconColor);

    AnchorTo(middle, ReferencePoint::Top);
    // The side icons, 16.8 by 18.2 at a scale of 0.7, stand on the middle one's baseline and each
    // overlap it by 5.
    SetOffset(left, ReferencePoint::BottomRight, ReferencePoint::BottomLeft, middle, {5, 0});
    SetOffset(right, ReferencePoint::BottomLeft, ReferencePoint::BottomRight, middle, {-5, 0});
    return middle;
}

void AddRemovePlayerView::EnableButtons(bool enable) {
    addPlayerButton->SetActive(enable);
    removePlayerButton->SetActive(enable);
}
