#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"
#include "View/Scenes/GameScene/Popups/ConfirmMainMenuActionPopup.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

namespace {

using ButtonType = ConfirmActionPopupButtonType;
using PopupType = ConfirmActionPopupScreen::PopupType;

namespace Buttons = Texts::UI::Button;
namespace Popups = Texts::UI::Popup;

/// The first answer closes the popup. A tap outside and the back key count as `harmlessAnswer`; any other confirms.
void Ask(ConfirmPopup* popup, ButtonType harmlessAnswer, MainMenuSceneDirector::Action onConfirm = nullptr) {
    popup->FirstAnswer(harmlessAnswer).Subscribe(popup, [=](ButtonType answer) {
        popup->Close();
        if (answer != harmlessAnswer && onConfirm) {
            onConfirm();
        }
    });
    popup->window->navigationController->PushScreen(popup);
}

} // namespace

void MainMenuSceneDirector::StartLocalGameWithConfirmationInteraction(Action onGameStartedFromPopup) {
    auto* popup = UIScreen::Create<ConfirmMainMenuActionPopup>(popupWindow);
    popup->SetUp(Texts::Value(Buttons::gameInProgress), Texts::Value(Popups::startGameDescription),
                 {ButtonType::Cancel, ButtonType::Abandon});
    Ask(popup, ButtonType::Cancel, std::move(onGameStartedFromPopup));
}

void MainMenuSceneDirector::EnterDeleteAccountConfirmationInteraction(Action onConfirmDelete) {
    auto* popup = UIScreen::Create<ConfirmMainMenuActionPopup>(popupWindow);
    popup->SetUp(Texts::Value(Buttons::deleteAccount), Texts::Value(Popups::deleteAccountDescription),
                 {ButtonType::Cancel, ButtonType::DeleteAccount});
    popup->EnableArtImage(false);
    Ask(popup, ButtonType::Cancel, std::move(onConfirmDelete));
}

void MainMenuSceneDirector::EnterMaxNumberOfActiveGamesInteraction() {
    ShowAlert(Texts::Value(Popups::maxNumberOfGamesTitle), Texts::Value(Popups::maxNumberOfGamesDescription));
}

void MainMenuSceneDirector::QuitAppWithConfirmationInteraction() {
    auto* popup = UIScreen::Create<ConfirmActionPopupScreen>(popupWindow);
    popup->SetUp(Texts::Value(Popups::quitAppConfirmationTitle), Texts::Value(Popups::quitAppConfirmationDescription),
                 PopupType::MainMenu, {ButtonType::Cancel, ButtonType::Quit});
    Ask(popup, ButtonType::Cancel, [] { Engine::Current().services().system.Quit(); });
}

void MainMenuSceneDirector::ShowAlert(std::string title, std::string description) {
    auto* popup = UIScreen::Create<ConfirmActionPopupScreen>(popupWindow);
    popup->SetUp(std::move(title), std::move(description), PopupType::MainMenu, {ButtonType::OK});
    Ask(popup, ButtonType::OK);
}
