#pragma once

#include "Platform/Scene/DrawListBuilder.h"
#include "Support/App/TestApp.h"

/// Times each frame of a test app as the real loop spends it outside the GL driver: the engine's work and the draw
/// list. The waits for workers, which run beside the frames in the real loop, do not count, and neither does the time
/// that the main thread waited for a core while other programs had them all.
class FrameRecorder {
public:
    struct Frame {
        double seconds = 0;
        bool wasAnimating = false;

        /// A scene was built or unloaded, or a file was written to the disk and synced.
        bool changedScene = false;
        bool syncedDisk = false;
    };

    explicit FrameRecorder(TestApp& app);
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;
    ~FrameRecorder();

    /// Only the frames while this is set are kept.
    bool isRecording = true;

    std::vector<Frame> frames;

private:
    void Record(const std::function<void()>& frame);
    std::vector<const Platform::Scene*> LoadedScenes() const;

    TestApp& app_;
    Platform::DrawListBuilder builder_;
    Platform::DrawList list_;
    std::vector<const Platform::Scene*> scenes_;
    std::size_t syncedWrites_ = 0;
};
