/*
 * Keeps the past games and serves them to the collection view as cells, one for each index.
 */
#include "View/Scenes/MainMenuScene/Profile/History/GamesPreviewScreen.h"

#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Profile/History/GamePreviewCollectionViewCell.h"

void GamesPreviewScreen::SetUp(GamesPreviewType type, std::vector<GamePreviewData> gamePreviews) {
    namespace Keys = Texts::UI::Profile;
    // Has to precede ShowList, whose reload asks for the count and the cells.
    items_ = std::move(gamePreviews);
    const float margins = VarnelSettings::hasLessVerticalAndExtraHorizontalSpace() ? 80 : 20;
    ShowList(Texts::Value(type == GamesPreviewType::BestGames ? Keys::bestGames : Keys::recentGames),
             {.cellSize = {view->width() - margins, 280}, .spacing = {0, 10}});
}

int GamesPreviewScreen::NumberOfItemsForCollectionView(UICollectionView* /*list*/) {
    return static_cast<int>(items_.size());
}

UICollectionViewCell* GamesPreviewScreen::CellForIndexInCollectionView(UICollectionView* list, int index) {
    const GamePreviewData& game = items_.at(index);
    auto* cell = list->DequeueReusableCell<GamePreviewCollectionViewCell>(index);
    cell->SetUp(game, index);
    // The content owns the subscription, so a recycled cell stops reporting its former game. The
    // game is captured as a copy and stays valid if items_ is replaced.
    cell->toFinalScoringTapped().Subscribe(cell->content, [this, game] { cellTapped_.OnNext(game); });
    return cell;
}
