/*
 * Keeps the achievements and serves them to the list as cells, one for each item.
 */
#include "View/Scenes/MainMenuScene/Profile/Achievements/AchievementsScreen.h"

#include "Texts/Texts.h"

using Cell = AchievementsPreviewCollectionViewCell;

void AchievementsScreen::SetUp(std::vector<AchievementUIData> achievementsData) {
    // Stored before the list is shown, because the list gets its count and cells from these items.
    items_ = std::move(achievementsData);
    ShowList(Texts::Value(Texts::UI::Profile::achievements),
             {.cellsPerRow = 2, .cellSize = Cell::defaultSize, .spacing = {25, 15}, .topInset = 20});
}

int AchievementsScreen::NumberOfItemsForCollectionView(UICollectionView* /*list*/) {
    return static_cast<int>(items_.size());
}

UICollectionViewCell* AchievementsScreen::CellForIndexInCollectionView(UICollectionView* list, int index) {
    auto* cell = list->DequeueReusableCell<Cell>(index);
    // A dequeued cell may still show another achievement, so it is filled on each request.
    cell->SetUp(items_.at(index));
    return cell;
}
