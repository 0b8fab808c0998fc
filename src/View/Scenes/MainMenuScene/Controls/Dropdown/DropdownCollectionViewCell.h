#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewCell.h"
#include "View/Scenes/UIControls/BasicButton.h"

/// One option of a dropdown's list.
class DropdownCollectionViewCell : public UICollectionViewCell {
public:
    void Initialize() override;
    void SetUp(std::string name, bool isHighlighted);
    void Release() override { disposables.Clear(); }

    Observable<Unit> tapped() const { return overlayButton_->tapped(); }

    /// Cleared when the cell goes back to its pool.
    DisposeBag disposables;

private:
    Image* highlightImage_ = nullptr;
    Label* valueText_ = nullptr;
    BasicButton* overlayButton_ = nullptr;
};
