#pragma once

#include "KorvelUtilities/UIKit/UIControls/UIInputText.h"
#include "View/UIKit.h"

/// A name that is edited in place, after a tap on it or on its pencil. An edit that leaves it empty is undone.
class PlayerNameView : public UIView {
public:
    /// While it is being edited, the name from before.
    const std::string& playerName() const { return playerName_; }
    void SetPlayerName(std::string name);

    UIInputText* playerNameInput = nullptr;
    Image* editIcon = nullptr;

protected:
    /// The caller sizes and places the field and the pencil.
    void CreateNameField(Color color, TextAlignment alignment);

private:
    void HandleEditing();

    std::string playerName_;
};
