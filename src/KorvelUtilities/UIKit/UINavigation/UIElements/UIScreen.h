#pragma once

#include "KorvelUtilities/EngineCore/NodeExtensions.h"
#include "KorvelUtilities/UIKit/Layout/UIEdgeInsets.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIView.h"
#include "Platform/Scene/DrawingLayer.h"

namespace KorvelUtilities::UIKit {

class UIWindow;

/// A page of a window; by itself, the empty page at the bottom of a stack. A screen lives exactly as long as its view,
/// which goes at the end of the frame in which the screen leaves its stack. Remember one with a `Ref`.
class UIScreen : public Platform::Referable {
public:
    /// Constructs a screen and assembles its view, which stays inactive until the window shows it.
    template <std::derived_from<UIScreen> T = UIScreen, class... Arguments>
    static T* Create(AnyNode window, Arguments&&... arguments) {
        UIView* rootView = CreateRootView(window, typeid(T));
        T* screen = EngineCore::CreateOwnedBy<T>(rootView, std::forward<Arguments>(arguments)...);
        static_cast<UIScreen*>(screen)->Assemble(rootView);
        return screen;
    }

    virtual ~UIScreen() = default;

    /// Constructs a presenter that lives as long as this screen.
    template <class Presenter, class... Arguments>
    Presenter* CreatePresenter(Arguments&&... arguments) {
        return EngineCore::CreateOwnedBy<Presenter>(view, std::forward<Arguments>(arguments)...);
    }

    /// Ends the screen's subscriptions now, its back-key layer and pending answers among them, and pops it with
    /// whatever stands above it; a screen whose push still waits is taken out of the queue. Only the first call counts.
    void Close(std::function<void()> completionHandler = nullptr);

    bool interactable() const { return view->varnelGroup->interactable; }
    void SetInteractable(bool isInteractable) { view->varnelGroup->interactable = isInteractable; }

    DisposeBag& lifetime() { return disposables; }

    /// The back key, for this screen: only while it is the front of its window (from the start of its push, or the
    /// end of the pop that uncovers it), so a screen that waits to be shown, or lies under another, never takes the key
    /// from the one that the player sees. Among the fronts of several windows, the one that came to the front last has
    /// it.
    Observable<Unit> backKeyTapped() const;

    virtual void ViewWillBecomeFront() {}
    virtual void ViewDidBecomeFront() {}
    virtual void ViewWillResignFront() {}
    virtual void ViewDidResignFront() {}

    UIWindow* window = nullptr;
    UIView* view = nullptr;
    Platform::DrawingLayer* viewVarnel = nullptr;

    /// Disposed with the view, and cleared when the app decides to leave the scene.
    DisposeBag disposables;

protected:
    /// Creates the children of `view`.
    virtual void AssembleView() {}
    virtual void DidAssembleView() {}

    UIEdgeInsets safeAreaInsets() const;

    /// Calls `updateLayout` now and whenever the safe area moves.
    void FollowSafeArea(std::function<void(UIEdgeInsets)> updateLayout);

private:
    friend class NavigationController;

    static UIView* CreateRootView(AnyNode window, const std::type_info& screenType);
    void Assemble(UIView* rootView);

    /// Set by the navigation controller as the screen comes to the top of its window and leaves it.
    void SetFront(bool isFront);

    Platform::ReplaySubject<bool> isFront_{false};
};

} // namespace KorvelUtilities::UIKit
