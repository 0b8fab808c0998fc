/*
 * Builds a cell with a square picture at the left and a description in the remaining width, then
 * fills both from one achievement. `Initialize` makes the controls once; `SetUp` can run again for
 * another achievement, as it replaces both contents.
 */
#include "View/Scenes/MainMenuScene/Profile/Achievements/AchievementsPreviewCollectionViewCell.h"

#include "Bundle/Images/MainMenu.h"

void AchievementsPreviewCollectionViewCell::Initialize() {
    UICollectionViewCell::Initialize();
    achievementImage = UIObject::CreateImage(this, "Picture", Color::white, {height(), height()});
    AnchorTo(achievementImage, ReferencePoint::Left);

    achievementDescription =
        UIObject::CreateLabel(this, "Description", ThemeTextAttributes::Profile::achievementDescriptionText,
                              ThemeColor::Profile::achievementDescriptionText, TextAlignment::Left);
    // The picture is as wide as the cell is high, and 20 stays free between the two: at 450 by 60
    // the text gets 450 - 60 - 20 = 370.
    SetSize(achievementDescription, width() - height() - 20, height());
    AnchorTo(achievementDescription, ReferencePoint::Right);
}

void AchievementsPreviewCollectionViewCell::SetUp(const AchievementUIData& data) {
    SetPicture(achievementImage, BundleAssets::Image::MainMenu::AchievementImage(data.achievementId, data.isUnlocked));
    achievementDescription->text = TextDecorator::ConvertTags(
        Achievements::DescriptionForAchievementId(data.achievementId), 1.6f * achievementDescription->fontSize);
}
