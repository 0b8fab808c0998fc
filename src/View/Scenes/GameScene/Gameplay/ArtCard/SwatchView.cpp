/*
 * Shows one colour band of a card, with either element icons stacked in a column or a badge that
 * carries an element. `SetUp` hides all the images, then shows those it needs and calls
 * `UpdateLayout`. The layout reads which icons are active, so it has to follow that choice, and
 * must be run again whenever the view's size changes.
 */
#include "View/Scenes/GameScene/Gameplay/ArtCard/SwatchView.h"

#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/Icons.h"

namespace Icons = BundleAssets::Image::Icons;

void SwatchView::Initialize() {
    UIView::Initialize();
    varnelGroup->takesHits = false;

    backgroundImage_ = UIObject::CreateImage(this, "Background");
    AnchorToStretchInParent(backgroundImage_);
    iconContainer_ = UIObject::Create(this, "Icon container");
    for (Image*& iconImage : iconImages_) {
        iconImage = UIObject::CreateImage(iconContainer_, "Icon");
    }
    badgeIconImage_ = UIObject::CreateImage(this, "Badge icon");
    // Here this only hides the images, so a new swatch is blank until its `SetUp`.
    Release();
}

// There are two icon images, and `at` throws for a third icon. The single badge picture is laid
// over the first icon image, so a badge has to come first in the list.
void SwatchView::SetUp(ArtCardColor cardColor, const std::vector<ArtCardIcon>& icons) {
    Release();
    SetPicture(backgroundImage_, BundleAssets::Image::Swatch::SwatchBackgroundForColor(cardColor));
    backgroundImage_->SetActive(true);

    for (std::size_t index = 0; index < icons.size(); ++index) {
        const BundleImage element = Icons::ElementIconImageForType(icons[index].element);
        isBadge_ = icons[index].type == ArtCardIconType::Badge;
        // For a badge the large picture is the badge itself, and the element goes on the small
        // image over it; otherwise the element is the icon.
        SetPicture(iconImages_.at(index), isBadge_ ? Icons::badgeIcon : element);
        iconImages_.at(index)->SetActive(true);
        if (isBadge_) {
            SetPicture(badgeIconImage_, element);
            badgeIconImage_->SetActive(true);
        }
    }
    UpdateLayout();
}

void SwatchView::Release() {
    for (Image* image : {backgroundImage_, iconImages_[0], iconImages_[1], badgeIconImage_}) {
        image->SetActive(false);
    }
}

// Hidden icons are left out, so a single icon is centred. Two icons at scale 1 take 22 + 3 + 22 =
// 47 units of height.
void SwatchView::UpdateLayout() {
    const float rectScale = height() / defaultSize.y;

    std::vector<Image*> shownIcons;
    for (Image* iconImage : iconImages_) {
        if (iconImage->isActive()) {
            SetSize(iconImage, (isBadge_ ? Vec2(24.11, 52.75) : Vec2(22, 22)) * rectScale);
            shownIcons.push_back(iconImage);
        }
    }
    UILayout::StackToExpandVertically(shownIcons, iconContainer_, 3 * rectScale);
    AnchorTo(iconContainer_, ReferencePoint::Center, {0, isBadge_ ? -3.f : 0.f});

    SetSize(badgeIconImage_, Vec2(14, 14) * rectScale);
    // Placed after the stacking, since it follows the first icon: the element sits 4 scaled units
    // above the badge's lower edge.
    SetOffset(badgeIconImage_, ReferencePoint::Bottom, iconImages_[0], {0, 4 * rectScale});
}
