/*
 * Defines the data for one achievement and the cell that shows it; the controls are null until
 * `Initialize` has run.
 */
#pragma once

#include "Controllers/Achievement/Achievements.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewCell.h"
#include "View/UIKit.h"

struct AchievementUIData {
    AchievementId achievementId;
    bool isUnlocked = false;
};

/// An achievement's picture, locked or unlocked, beside what it asks for.
class AchievementsPreviewCollectionViewCell : public UICollectionViewCell {
public:
    // The screen's list uses this as its cell size, so a change here also alters the grid.
    static constexpr Vec2 defaultSize{450, 60};

    void Initialize() override;
    void SetUp(const AchievementUIData& data);

    Image* achievementImage = nullptr;
    Label* achievementDescription = nullptr;
};
