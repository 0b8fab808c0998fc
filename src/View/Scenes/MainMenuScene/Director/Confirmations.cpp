/*
 * Asks the player to confirm an action, or tells them something, in popups of the popup window.
 * Each method sets up a popup with its texts and buttons and hands it to Ask, which subscribes to
 * the first answer, closes the popup and then runs the action if the answer was not the harmless
 * one. Each also passes a callback that asks the same question again after a new layout.
 */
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

} // namespace

void MainMenuSceneDirector::Ask(ConfirmPopup* popup, ButtonType harmlessAnswer, Action onConfirm, Action openAgain) {
    // The callback copies what it uses, because the answer comes long after Ask has returned. It
    // subscribes before the push, so the popup is never shown without someone to take its answer.
    popup->FirstAnswer(harmlessAnswer).Subscribe(popup, [=](ButtonType answer) {
        popup->Close();
        // With the buttons Cancel and Abandon and Cancel as the harmless answer, Abandon closes
        // the popup and runs the action, while Cancel only closes it. An empty action is allowed
        // and skipped.
        if (answer != harmlessAnswer && onConfirm) {
            onConfirm();
        }
    });
    Push(popup, std::move(openAgain));
}

void MainMenuSceneDirector::StartLocalGameWithConfirmationInteraction(Action onGameStartedFromPopup) {
    auto* popup = UIScreen::Create<ConfirmMainMenuActionPopup>(popupWindow);
    popup->SetUp(Texts::Value(Buttons::gameInProgress), Texts::Value(Popups::startGameDescription),
                 {ButtonType::Cancel, ButtonType::Abandon});
    // The action goes both to Ask and into the callback, so a popup opened again still confirms
    // the same thing.
    Ask(popup, ButtonType::Cancel, onGameStartedFromPopup,
        [this, onGameStartedFromPopup] { StartLocalGameWithConfirmationInteraction(onGameStartedFromPopup); });
}

void MainMenuSceneDirector::EnterDeleteAccountConfirmationInteraction(Action onConfirmDelete) {
    auto* popup = UIScreen::Create<ConfirmMainMenuActionPopup>(popupWindow);
    popup->SetUp(Texts::Value(Buttons::deleteAccount), Texts::Value(Popups::deleteAccountDescription),
                 {ButtonType::Cancel, ButtonType::DeleteAccount});
    popup->EnableArtImage(false);
    Ask(popup, ButtonType::Cancel, onConfirmDelete,
        [this, onConfirmDelete] { EnterDeleteAccountConfirmationInteraction(onConfirmDelete); });
}

void MainMenuSceneDirector::EnterMaxNumberOfActiveGamesInteraction() {
    ShowAlert(Texts::Value(Popups::maxNumberOfGamesTitle), Texts::Value(Popups::maxNumberOfGamesDescription));
}

void MainMenuSceneDirector::QuitAppWithConfirmationInteraction() {
    auto* popup = UIScreen::Create<ConfirmActionPopupScreen>(popupWindow);
    popup->SetUp(Texts::Value(Popups::quitAppConfirmationTitle), Texts::Value(Popups::quitAppConfirmationDescription),
                 PopupType::MainMenu, {ButtonType::Cancel, ButtonType::Quit});
    Ask(
        popup, ButtonType::Cancel, [] { Engine::Current().services().system.Quit(); },
        [this] { QuitAppWithConfirmationInteraction(); });
}

void MainMenuSceneDirector::ShowAlert(std::string title, std::string description) {
    auto* popup = UIScreen::Create<ConfirmActionPopupScreen>(popupWindow);
    popup->SetUp(title, description, PopupType::MainMenu, {ButtonType::OK});
    // OK is the only button and also the harmless answer, so the null action is never reached. The
    // texts are copied for the popup that may be opened again.
    Ask(popup, ButtonType::OK, nullptr, [this, title, description] { ShowAlert(title, description); });
}
