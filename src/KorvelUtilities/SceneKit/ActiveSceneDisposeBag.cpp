#include "KorvelUtilities/SceneKit/ActiveSceneDisposeBag.h"

#include "Platform/Core/Engine.h"

namespace KorvelUtilities::SceneKit {

Platform::DisposeBag& ActiveSceneDisposeBag() {
    static Platform::DisposeBag bag;
    static Platform::Subscription clearWithEngine;
    if (!clearWithEngine.isActive()) {
        clearWithEngine = Platform::Engine::Current().lifetime().Add([] { bag.Clear(); });
    }
    return bag;
}

} // namespace KorvelUtilities::SceneKit
