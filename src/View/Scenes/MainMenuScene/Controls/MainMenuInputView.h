#pragma once

#include "KorvelUtilities/UIKit/UIControls/UIInputText.h"
#include "View/Scenes/UIControls/BasicButton.h"

/// A titled row of a form, with a text field or a fixed text. Size it before setting it up, which lays it out.
class MainMenuInputView : public UIView {
public:
    /// How the row's width is shared between the title and the field.
    enum class InputSize { Small, Default, LongTitle };

    /// Its height is also the field's, in a row of any height.
    static Vec2 defaultSize();

    void Initialize() override;
    void SetUp(std::string title, std::string_view input, int characterLimit, std::string textPlaceholder,
               InputSize inputSize);

    /// The text is drawn literally.
    void SetUpAsLabel(std::string title, std::string text, InputSize inputSize);

    Observable<Unit> editButtonTapped() const { return editButton_->tapped(); }

    UIInputText* inputText = nullptr;
    Image* editIcon = nullptr;
    Label* labelText = nullptr;

private:
    float InputWidth(InputSize inputSize) const;
    void InitializeLayout(InputSize inputSize);

    Image* inputBackgroundImage_ = nullptr;
    BasicButton* editButton_ = nullptr;
    Label* titleText_ = nullptr;
};
