#pragma once

#include "Controllers/EngineNames.h"
#include "View/Scenes/MainMenuScene/Account/AccountPopupView.h"

class MainMenuSceneDirector;

/// What the account forms do alike: close, pace their buttons, and turn an answer into a message or an exit.
class AccountPopupPresenter {
public:
    AccountPopupPresenter(MainMenuSceneDirector& director, UserAuthenticator& auth)
        : director_(director), auth_(auth) {}

protected:
    using Request = Observable<RequestResultType>;
    using ExitInteraction = void (MainMenuSceneDirector::*)();

    static std::string TextOf(const MainMenuInputView* row) { return row->inputText->inputField->text(); }

    void Bind(UIScreen* screen, AccountPopupView* form, ExitInteraction exitInteraction);

    /// Passes on at most one tap in a short while.
    void OnLinkTapped(const Observable<Unit>& taps, std::function<void()> action);
    /// The same, and every tap empties the message line.
    void OnButtonTapped(const MainMenuButton* button, std::function<void()> action);

    /// Answers `isMet`, and shows the complaint when it is not.
    bool Require(bool isMet, const Texts::TextKey& complaint);

    /// Sends the request if the address is well formed. The popup stays open.
    void SendCode(const std::string& email, const Request& request);
    /// Sends the request that ends the popup when it succeeds.
    void Submit(const Request& request, const Texts::TextKey& failure);
    /// Sends the request, and shows its answer, whether it succeeded, on the form shown by then, which closes if
    /// `show` answers true. Nothing is shown once the player has closed the form.
    void Answer(const Request& request, std::function<bool(AccountPopupView&, bool)> show);

    MainMenuSceneDirector& director_;
    UserAuthenticator& auth_;

private:
    void Exit() { (director_.*exitInteraction_)(); }

    UIScreen* screen_ = nullptr;
    AccountPopupView* panel_ = nullptr;
    ExitInteraction exitInteraction_ = nullptr;
};
