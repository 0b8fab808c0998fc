/*
 * Holds the selection state and the tappable background that its subclasses share. A subclass
 * extends Initialize with a call to CreateTitle and draws each state in UpdateLook. The owner
 * deselects the other buttons of the row itself.
 */
#pragma once

#include "View/Scenes/UIControls/BasicButton.h"

/// One of a row of titled buttons, of which the owner keeps one selected.
class ChoiceButton : public UIView {
public:
    using State = UISelectionState;

    void Initialize() override;

    Observable<Unit> tapped() const { return button->tapped(); }

    bool tapEnabled() const { return button->interactable; }
    void SetTapEnabled(bool isEnabled) { button->interactable = isEnabled; }

    bool isSelected() const { return selectionState_ == State::Selected; }
    void SetSelectionState(State state);

    Image* backgroundImage = nullptr;
    BasicButton* button = nullptr;
    // Null until the subclass calls CreateTitle.
    Label* titleText = nullptr;

protected:
    void CreateTitle(const TextAttributes& style, TextAlignment alignment);
    virtual void UpdateLook(State state) = 0;

private:
    State selectionState_ = State::Normal;
};
