/*
 * Supplies the inherited list with its number of items and its cells, both taken from the data
 * given to `SetUp`.
 */
#pragma once

#include "View/Scenes/MainMenuScene/Profile/Achievements/AchievementsPreviewCollectionViewCell.h"
#include "View/Scenes/MainMenuScene/Profile/ProfileListScreen.h"

/// All the achievements, in two columns.
class AchievementsScreen : public ProfileListScreen {
public:
    void SetUp(std::vector<AchievementUIData> achievementsData);

private:
    int NumberOfItemsForCollectionView(UICollectionView* list) override;
    UICollectionViewCell* CellForIndexInCollectionView(UICollectionView* list, int index) override;

    // Kept after `SetUp` because the list may ask for cells later on.
    std::vector<AchievementUIData> items_;
};
