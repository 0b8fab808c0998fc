#pragma once

#include "Controllers/EngineNames.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/MainMenuPopupScreen.h"

class ActionButton;
class BackgroundButton;
class MainMenuButton;

/// The frame of the two popups that lead into a waiting room: a titled panel whose button sends one request.
class OnlinePopupScreen : public MainMenuPopupScreen {
public:
    /// Makes the request, which the given signal calls off.
    using Send = std::function<Observable<JoinGameResult>(const Observable<Unit>& canceled)>;

    /// The X, a tap outside, and the back key.
    Observable<Unit> closeRequested() const;

    /// The results of the button's requests. A tap sends one; a tap while it runs calls it off.
    Observable<JoinGameResult> Requests(Send send) const;

    MainMenuButton* actionButton = nullptr;

protected:
    void CreateFrame(Vec2 size, const BundleImage& titlePicture, const TextAttributes& titleStyle,
                     const Texts::TextKey& title);

    /// Last, so that they lie on top.
    void CreateButtons(const Texts::TextKey& actionTitle, Vec2 actionSize);

    Image* CreateIcon(std::string name, const BundleImage& icon, Vec2 size);

    /// Juts out of the frame at that corner.
    void CreateArt(const BundleImage& picture, Vec2 size, ReferencePoint corner, Vec2 offset);

    Image* titleBackgroundImage = nullptr;

private:
    ActionButton* xButton_ = nullptr;
    BackgroundButton* backgroundButton_ = nullptr;
};
