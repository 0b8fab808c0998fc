#pragma once

#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/UIControls/ActionButton.h"

/// The painting in progress above the button that finishes it. The view fits its height to its width.
class PaintingBuilderView : public UIView {
public:
    void Initialize() override;
    void SetUp(const PaintingData& paintingInProgressData);

    void SetFinishPaintingButtonEnabled(bool enabled) { finishPaintingButton->SetEnabled(enabled); }
    Observable<Unit> finishButtonTapped() const { return finishPaintingButton->tapped(); }
    Tween SinkInActionButton();

    PaintingPreviewView* paintingPreviewView = nullptr;
    ActionButton* finishPaintingButton = nullptr;
};
