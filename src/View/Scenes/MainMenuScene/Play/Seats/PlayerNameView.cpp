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
        SetPlayerName(text.empty() ? playerName_ : text);
        editIcon->SetActive(true);
    });
}

void PlayerNameView::SetPlayerName(std::string name) {
    playerName_ = std::move(name);
    playerNameInput->inputField->SetText(playerName_);
}
