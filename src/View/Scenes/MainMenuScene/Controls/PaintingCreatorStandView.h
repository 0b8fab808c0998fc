#pragma once

#include "View/Scenes/UIControls/BasicButton.h"
#include "View/UICalculators/PaintingData.h"

class PaintingPreviewView;

/// A painting on an easel, which is one button.
class PaintingCreatorStandView : public UIView {
public:
    void Initialize() override;

    /// None shows an empty canvas.
    void SetUp(const std::optional<PaintingData>& paintingData);
    void SetButtonEnabled(bool isEnabled) { button->interactable = isEnabled; }

    BasicButton* button = nullptr;
    PaintingPreviewView* paintingPreviewView = nullptr;
};
