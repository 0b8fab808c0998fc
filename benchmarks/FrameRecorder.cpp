/*
 * Hooks into a test app as its frame wrapper and, around each frame, times the work and notes
 * scene changes and disk syncs by comparing the state before and after.
 */
#include "FrameRecorder.h"

#include "Measures.h"
#include "Platform/Core/File.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Tweens/TweenPlayer.h"

using namespace Platform;

FrameRecorder::FrameRecorder(TestApp& app)
    : app_(app), scenes_(LoadedScenes()), syncedWrites_(File::SyncedWriteCount()) {
    app_.frameWrapper = [this](const std::function<void()>& frame) { Record(frame); };
}

FrameRecorder::~FrameRecorder() {
    // The wrapper captures this recorder, so it must be gone before the recorder is; the app must
    // outlive both.
    app_.frameWrapper = nullptr;
}

void FrameRecorder::Record(const std::function<void()>& frame) {
    const auto start = Measures::Clock::now();
    const double waitedBefore = Measures::SecondsWaitingForACore();
    frame();
    builder_.Build(list_);
    // Time spent waiting for a core is taken off: 10 ms elapsed with 3 ms of waiting gives 7.
    const double seconds = Measures::SecondsSince(start) - (Measures::SecondsWaitingForACore() - waitedBefore);

    auto scenes = LoadedScenes();
    const std::size_t syncedWrites = File::SyncedWriteCount();
    if (isRecording) {
        frames.push_back({.seconds = seconds,
                          .wasAnimating = app_.engine().tweens().activeCount() > 0,
                          .changedScene = scenes != scenes_,
                          .syncedDisk = syncedWrites != syncedWrites_});
    }
    // Updated even when not recording, so that the first frame kept after a pause is not blamed
    // for earlier changes.
    scenes_ = std::move(scenes);
    syncedWrites_ = syncedWrites;
}

std::vector<const Scene*> FrameRecorder::LoadedScenes() const {
    std::vector<const Scene*> scenes;
    for (const auto& scene : app_.engine().scenes().loaded()) {
        scenes.push_back(scene.get());
    }
    return scenes;
}
