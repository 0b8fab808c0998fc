#include "KorvelUtilities/SceneKit/ActiveSceneDisposeBag.h"

#include "Platform/Core/Engine.h"

namespace KorvelUtilities::SceneKit {

Platform::DisposeBag& ActiveSceneDisposeBag() {
    static Platform::DisposeBag bag;
    static Platform::Subscription clearWithEngine;
    if (!clearWithEngine.isActive()) {
        // Whatever the bag held ends with the engine, and so does this hook: a later engine gets a fresh one.
        clearWithEngine = Platform::Engine::Current().lifetime().Add([] {
            bag = Platform::DisposeBag();
            clearWithEngine = {};
        });
    }
    return bag;
}

} // namespace KorvelUtilities::SceneKit
