/*
 * Builds a screen in two steps and ties its subscriptions to its view and to the scene.
 * CreateRootView makes the view under a window node, then Assemble fills in `window`, `view` and
 * `viewVarnel` before the virtual hooks run, so the hooks may use them. `disposables` is shared by
 * the rest: Close disposes it and reads that as the mark of a closed screen, while leaving the
 * scene only clears it.
 */
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIScreen.h"

#include "KorvelUtilities/BGEngine/Controllers/Input/LayeredInput.h"
#include "KorvelUtilities/EngineCore/TypeName.h"
#include "KorvelUtilities/SceneKit/ActiveSceneDisposeBag.h"
#include "KorvelUtilities/UIKit/Layout/UILayout.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIVarnel.h"
#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"

namespace KorvelUtilities::UIKit {

void UIScreen::Close(std::function<void()> completionHandler) {
    // A repeated call returns here, and its `completionHandler` is never run.
    if (disposables.isDisposed()) {
        return;
    }
    disposables.Dispose();
    window->navigationController->PopThroughScreen(this, std::move(completionHandler));
}

Observable<Unit> UIScreen::backKeyTapped() const {
    // Each stay at the front takes a layer of its own, as the newest listener.
    return isFront_.SelectLatest(
        [](bool isFront) { return isFront ? BGEngine::LayeredInput::escapeTapped() : Observable<Unit>(); });
}

void UIScreen::SetFront(bool isFront) {
    // Sending the same value again would make backKeyTapped switch to a new layer, ahead of
    // listeners that came later.
    if (isFront_.value() != isFront) {
        isFront_.OnNext(isFront);
    }
}

UIEdgeInsets UIScreen::safeAreaInsets() const {
    return UILayout::SafeAreaInsetsInVarnel(window->parentVarnel);
}

void UIScreen::FollowSafeArea(std::function<void(UIEdgeInsets)> updateLayout) {
    updateLayout(safeAreaInsets());
    if (const UISafeArea* safeArea = window->parentVarnel->safeArea) {
        // Bound to `view` rather than to `disposables`, so the layout still follows the safe area
        // after Close, until the view goes.
        safeArea->updated().Subscribe(view, [this, update = std::move(updateLayout)] { update(safeAreaInsets()); });
    }
}

UIView* UIScreen::CreateRootView(AnyNode window, const std::type_info& screenType) {
    // Checked before anything is created, so a throw leaves no stray node behind.
    if (!window->GetComponent<UIWindow>()) {
        throw std::invalid_argument("A screen needs a window, and this is none: " + window->name);
    }
    auto* rootView = UIObject::Create<UIView>(window, EngineCore::TypeName(screenType) + " - View", window->size());
    rootView->SetActive(false);
    return rootView;
}

void UIScreen::Assemble(UIView* rootView) {
    view = rootView;
    window = view->node().parent()->GetComponent<UIWindow>();
    viewVarnel = view->node().AddComponent<Platform::DrawingLayer>();

    // Cleared rather than disposed with the scene: the screen still has its outgoing animation to play.
    disposables.AddTo(view);
    // The view owns this hook, so it ends with the view and does not outlive the screen it
    // captures.
    view->lifetime().Add(SceneKit::ActiveSceneDisposeBag().Add([this] { disposables.Clear(); }));

    AssembleView();
    DidAssembleView();
}

} // namespace KorvelUtilities::UIKit
