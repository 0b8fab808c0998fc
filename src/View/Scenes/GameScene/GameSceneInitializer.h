#pragma once

#include "Controllers/EngineNames.h"
#include "Platform/Scene/Component.h"

#include <memory>

/// The game scene's first component. It owns the director, and clears up after the scene.
class GameSceneInitializer : public Platform::Component {
public:
    static inline Platform::Ref<GameSceneInitializer> active;

    /// Afterwards `GameSceneDirector::active` is set up and waits for `DisplayInitialScreen`.
    void Initialize(std::shared_ptr<Game> game);

private:
    void Awake() override;
    void OnDestroy() override;
};
