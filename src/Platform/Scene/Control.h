#pragma once

#include "Platform/Scene/Graphic.h"
#include "Platform/Scene/Pointer.h"

namespace Platform {

/// The tints of a control's states.
struct ColorBlock {
    Color normal = Color::white;
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
    float fadeDuration = 0.1f;
};

/// The base of buttons, sliders and text inputs: it can be muted, and tints a graphic to show its state.
class Control : public PointerHandler {
public:
    /// Its own switch and those of the groups around it.
    bool IsInteractable() const;

    /// Shows the present state's tint without fading.
    void JumpToStateColor();

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEventPtr& event) override;

    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

protected:
    void Awake() override;
    bool LateUpdate(float seconds) override;

    /// Only a control that holds the keyboard counts as selected.
    virtual bool isSelected() const { return false; }

private:
    Color StateColor() const;

    bool isHovered_ = false;
    bool isPressed_ = false;
    bool hasBeenShown_ = false;
    Color fadeStart_;
    Color fadeEnd_;
    float fadeProgress_ = 1;
};

} // namespace Platform
