/*
 * Ties each scene to the components it starts with, then loads the first one. The registered
 * function builds the nodes when the engine calls it, so registering alone creates none.
 */
#include "View/Application/StartVarnel.h"

#include "Platform/Core/Engine.h"
#include "Platform/Scene/SceneManager.h"
#include "View/Application/ApplicationEntryPoint.h"
#include "View/Application/SceneType.h"
#include "View/Scenes/GameScene/GameSceneInitializer.h"
#include "View/Scenes/IntroScene/IntroSceneInitializer.h"
#include "View/Scenes/MainMenuScene/MainMenuSceneInitializer.h"

namespace {

template <class T>
void CreateNodeWith() {
    UIObject::CreateEmpty({}, typeid(T), {}).AddComponent<T>();
}

/// A scene starts as one node for each of these components, which wake in this order.
template <class... Components>
void RegisterScene(const SceneType& scene) {
    Engine::Current().scenes().Register(scene.path(), scene.name(),
                                        [](Scene&) { (CreateNodeWith<Components>(), ...); });
}

} // namespace

void StartVarnel() {
    // ApplicationEntryPoint comes first because its Awake makes the dependencies active before the
    // intro's initializer wakes.
    RegisterScene<ApplicationEntryPoint, IntroSceneInitializer>(SceneType::intro);
    RegisterScene<MainMenuSceneInitializer>(SceneType::mainMenu);
    RegisterScene<GameSceneInitializer>(SceneType::game);
    Engine::Current().scenes().Load(SceneType::intro.path());
}
