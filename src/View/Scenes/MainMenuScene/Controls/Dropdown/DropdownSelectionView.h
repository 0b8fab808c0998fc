/*
 * Declares the panel that is its own list's data source, an interface it inherits privately to
 * keep it from its users. They pass options in through SetUp and hear of taps through
 * optionTapped.
 */
#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"
#include "View/UIKit.h"

/// A dropdown's panel: its options in a scrolling list.
class DropdownSelectionView : public UIView, private ICollectionViewDataSource {
public:
    static constexpr Vec2 defaultSize{262, 135};

    void Initialize() override;
    void SetUp(std::vector<std::string> options, std::string highlighted);

    Observable<std::string> optionTapped() const { return optionTapped_; }

    UICollectionView* collectionView = nullptr;

private:
    int NumberOfItemsForCollectionView(UICollectionView* list) override;
    UICollectionViewCell* CellForIndexInCollectionView(UICollectionView* list, int index) override;

    // A cell's index is a position in here.
    std::vector<std::string> options_;
    std::string highlighted_;
    Subject<std::string> optionTapped_;
};
