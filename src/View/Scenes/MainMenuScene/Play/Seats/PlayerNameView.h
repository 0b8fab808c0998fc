#pragma once

#include "KorvelUtilities/UIKit/UIControls/UIInputText.h"
#include "View/Scenes/MainMenuScene/Play/Seats/SeatName.h"
#include "View/UIKit.h"

/// A name that is edited in place, after a tap on it or on its pencil. An edit that leaves it empty is undone. A name
/// that the game offered reads in the language in force, also when the language changes under it.
class PlayerNameView : public UIView {
public:
    /// While it is being edited, the name from before.
    std::string playerName() const { return seatName_.text(); }
    void SetPlayerName(SeatName name);

    /// Each name that an edit gave, after it is shown.
    Observable<SeatName> nameEdited() const { return nameEdited_; }

    UIInputText* playerNameInput = nullptr;
    Image* editIcon = nullptr;

protected:
    /// The caller sizes and places the field and the pencil.
    void CreateNameField(Color color, TextAlignment alignment);

private:
    void HandleEditing();

    SeatName seatName_;
    Subject<SeatName> nameEdited_;
};
