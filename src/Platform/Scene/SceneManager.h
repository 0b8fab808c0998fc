#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Streams/Subject.h"

#include <map>

namespace Platform {

/// A set of parentless nodes that are loaded and unloaded together, and an owner for what should end with them.
class Scene : public Referable {
public:
    explicit Scene(std::string name);

    const std::string& name() const { return holder_->name; }
    const std::vector<std::unique_ptr<Node>>& roots() const { return holder_->children(); }

    DisposeBag& lifetime() { return holder_->lifetime(); }

private:
    friend class Node;
    friend class SceneManager;

    std::unique_ptr<Node> holder_;
};

/// A scene on its way in.
struct SceneLoad {
    /// Stops at 0.9 until activation is allowed.
    float progress = 0;

    /// Once set, the scene is built and announced at the start of the next frame.
    bool allowActivation = true;
};

/// Loads and unloads scenes, and destroys nodes at the end of the frame. Scenes draw in load order over one cleared
/// screen; only the newest takes input.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// `build` creates the scene's first nodes; the scene is the newest while it runs.
    void Register(std::string path, std::string name, std::function<void(Scene&)> build);

    /// Loads beside the scenes already there. Throws for a path that was not registered.
    std::shared_ptr<SceneLoad> Load(const std::string& path);

    /// The scene goes at the end of the frame; the stream emits and completes one frame after it is subscribed.
    Observable<Unit> Unload(Scene& scene);

    /// The name of each scene when it has been built.
    Observable<std::string> sceneLoaded() const { return sceneLoaded_; }

    /// Oldest first.
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return scenes_; }

    /// Where new nodes go: the scene loaded last or, before the first one, the app's own.
    Scene& newest() { return scenes_.empty() ? appScene_ : *scenes_.back(); }

    /// Holds the nodes that survive scene changes. It is drawn first.
    Scene& appScene() { return appScene_; }

    // The frame's phases, for the engine.
    void ActivateLoadedScenes();
    void RunLateUpdates(float seconds);
    void DestroyDoomed();
    void DestroyEverything();
    bool isBusy() const;

private:
    friend class Component;
    friend class Node;

    struct Recipe {
        std::string name;
        std::function<void(Scene&)> build;
    };

    struct PendingLoad {
        Recipe recipe;
        std::shared_ptr<SceneLoad> load;
    };

    void DestroyScene(Scene& scene);

    Scene appScene_{"app"};
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::map<std::string, Recipe> recipes_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<Ref<Scene>> doomedScenes_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> lateUpdaters_;
    bool needsLateUpdate_ = false;
    Subject<std::string> sceneLoaded_;
};

} // namespace Platform
