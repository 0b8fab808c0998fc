#include "View/Scenes/MainMenuScene/Play/Seats/PlayerNameView.h"

#include "Bundle/Images/Controls.h"
#include "Texts/Texts.h"
#include "View/Scenes/UIControls/BasicButton.h"

namespace {

constexpr int characterLimit = 20;

} // namespace

void PlayerNameView::CreateNameField(Color color, TextAlignment alignment) {
    playerNameInput = UIObject::Create<UIInputText>(this, "UsernameInput");
    playerNameInput->SetUp({}, characterLimit, color, Texts::Value(Texts::UI::MainMenu::name));
    playerNameInput->SetAttributes(ThemeTextAttributes::Profile::defaultInputText(), alignment);

    editIcon = UIObject::CreateImage(this, "Edit Icon", BundleAssets::Image::Controls::editIcon, {}, color);
    HandleEditing();
}

void PlayerNameView::HandleEditing() {
    TextInput* field = playerNameInput->inputField;
    editIcon->node().AddComponent<BasicButton>()->tapped().Subscribe(this, [field] { field->Activate(); });
    field->selected().Subscribe(this, [this] { editIcon->SetActive(false); });
    field->editEnded().Subscribe(this, [this](const std::string& text) {
        // A name left as it was shown stays the one that the game offered.
        const bool isChanged = !text.empty() && text != seatName_.text();
        SetPlayerName(isChanged ? SeatName::Typed(text) : seatName_);
        editIcon->SetActive(true);
        nameEdited_.OnNext(seatName_);
    });
    // Before the screens are built anew in that language, which take the texts of their fields from these.
    Texts::languageLoaded().Subscribe(this, [this, field] {
        if (!field->isEditing()) {
            field->SetText(seatName_.text());
        }
    });
}

void PlayerNameView::SetPlayerName(SeatName name) {
    seatName_ = std::move(name);
    playerNameInput->inputField->SetText(seatName_.text());
}
