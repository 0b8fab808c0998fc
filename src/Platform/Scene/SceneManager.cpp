/*
 * Queues loads and unloads when they are asked for, and carries them out in phases that the engine
 * calls. Activation turns waiting loads into scenes, late updates run the listed components, and
 * destruction empties the lists of doomed scenes and nodes. Each phase works through member lists
 * that its own callbacks may add to, which shapes the loops.
 */
#include "Platform/Scene/SceneManager.h"

#include "Platform/Core/Log.h"
#include "Platform/Streams/Timers.h"

#include <algorithm>

namespace Platform {

namespace {
constexpr float progressBeforeActivation = 0.9f;
}

Scene::Scene(std::string name) : holder_(new Node(std::move(name))) {
    holder_->isHolder_ = true;
}

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string path, std::string name, std::function<void(Scene&)> build) {
    recipes_[std::move(path)] = {std::move(name), std::move(build)};
}

std::shared_ptr<SceneLoad> SceneManager::Load(const std::string& path) {
    const auto recipe = recipes_.find(path);
    if (recipe == recipes_.end()) {
        throw std::out_of_range("There is no scene at " + path);
    }
    // The recipe is copied, so registering the path again does not change a load that is already
    // waiting.
    pendingLoads_.push_back({recipe->second, std::make_shared<SceneLoad>()});
    return pendingLoads_.back().load;
}

Observable<Unit> SceneManager::Unload(Scene& scene) {
    doomedScenes_.emplace_back(&scene);
    return NextFrame();
}

void SceneManager::ActivateLoadedScenes() {
    // The list is emptied first: a load requested by a callback below lands in the new list and
    // waits for the next call, as do those put back here.
    for (auto& pending : std::exchange(pendingLoads_, {})) {
        if (!pending.load->allowActivation) {
            pending.load->progress = progressBeforeActivation;
            pendingLoads_.push_back(std::move(pending));
            continue;
        }
        pending.load->progress = 1;
        // The reference is to the scene on the heap, so it holds even if the vector grows during
        // the build.
        Scene& scene = *scenes_.emplace_back(std::make_unique<Scene>(pending.recipe.name));
        RunGuarded([&] { pending.recipe.build(scene); });
        RunGuarded([&] { sceneLoaded_.OnNext(pending.recipe.name); });
    }
}

void SceneManager::RunLateUpdates(float seconds) {
    std::erase(lateUpdaters_, Ref<Component>());
    needsLateUpdate_ = false;

    // By index: an update may add components.
    for (std::size_t index = 0; index < lateUpdaters_.size(); ++index) {
        Component* component = lateUpdaters_[index].get();
        if (component && component->node().isActiveInHierarchy()) {
            // Gathered over all components: one that returns true is enough to keep isBusy true.
            RunGuarded([&] { needsLateUpdate_ |= component->LateUpdate(seconds); });
        }
    }
}

void SceneManager::DestroyDoomed() {
    // Repeats until both lists stay empty, since a destruction may doom more. A reference can be
    // empty by its turn, as when a scene was unloaded twice.
    while (!doomedScenes_.empty() || !doomedNodes_.empty()) {
        for (const auto& scene : std::exchange(doomedScenes_, {})) {
            if (scene) {
                DestroyScene(*scene);
            }
        }
        for (const auto& node : std::exchange(doomedNodes_, {})) {
            if (node) {
                node->AnnounceDestruction();
                node->Detach();
            }
        }
    }
}

void SceneManager::DestroyScene(Scene& scene) {
    scene.holder_->AnnounceDestruction();
    // Looked up after the announcement, so that nothing done there can spoil the iterator.
    const auto position = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
    // Held until the method returns, so the scene is already off the list when it is destroyed.
    const auto removed = std::move(*position);
    scenes_.erase(position);
}

void SceneManager::DestroyEverything() {
    pendingLoads_.clear();
    while (!scenes_.empty()) {
        DestroyScene(*scenes_.back());
    }
    appScene_.holder_->AnnounceDestruction();
    // Relies on Detach taking the node out of the roots; otherwise this would not end.
    while (!appScene_.roots().empty()) {
        appScene_.roots().back()->Detach();
    }
    recipes_.clear();
}

bool SceneManager::isBusy() const {
    // A load that is held back is busy only until the first pass sets it to exactly 0.9; then it
    // rests until activation is allowed.
    const auto hasStepToTake = [](const PendingLoad& pending) {
        return pending.load->allowActivation || pending.load->progress < progressBeforeActivation;
    };
    return needsLateUpdate_ || !doomedNodes_.empty() || !doomedScenes_.empty() ||
           std::ranges::any_of(pendingLoads_, hasStepToTake);
}

} // namespace Platform
