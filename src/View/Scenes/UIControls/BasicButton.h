#pragma once

#include "View/Scenes/UIControls/ButtonHoverEffect.h"
#include "View/Scenes/UIControls/FilteredButton.h"
#include "View/Scenes/UIControls/TooltipTrigger.h"

/// The game's standard tap target. It looks the same when disabled: the view around it does the dimming.
class BasicButton : public FilteredButton {
public:
    /// What is left out stays as it is.
    void SetTooltipData(std::string text, const Ref<Node>& anchorView = nullptr,
                        std::optional<ReferencePoint> anchorPoint = std::nullopt,
                        std::optional<float> anchorInset = std::nullopt);

    /// For the view to apply; the button itself only tints.
    std::unique_ptr<ButtonHoverEffect> hoverEffect;
    TooltipTrigger* tooltipTrigger = nullptr;

protected:
    void Awake() override;
    ColorBlock DefaultColors() const override;
};
