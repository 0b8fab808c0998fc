#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IAudio.h"
#include "Platform/Core/Services/IWebSocket.h"
#include "Platform/Device/DesktopSystem.h"
#include "Platform/Device/FrameLoop.h"
#include "Platform/Device/Window.h"
#include "Platform/Services/CrashReportFile.h"
#include "Platform/Services/KeyStorage.h"
#include "Platform/Services/UnavailableServices.h"

#include <future>

namespace Platform {

/// The real device: a window, the desktop's services, and an engine that runs on them.
class Desktop {
public:
    /// Throws one line for the player when something that the app needs is missing.
    Desktop(const std::string& title, const Options& options);

    /// Takes the icon from a picture among the resources.
    void SetIcon(std::string_view path);

    Engine& engine() { return engine_; }
    FrameLoop& frameLoop() { return frameLoop_; }

private:
    std::string resourceFolder_;
    DesktopSystem system_;

    /// The sound device opens while the window does, which is most of the time before the first frame.
    std::future<std::unique_ptr<IAudio>> audioOpening_;
    Window window_;
    std::unique_ptr<IAudio> audio_;
    CrashReportFile crashReports_;
    KeyStorage keyStorage_;
    UnavailablePushService push_;
    UnavailableStoreReview storeReview_;
    UnavailableShareSheet shareSheet_;
    std::unique_ptr<IWebSocketFactory> webSockets_;
    Engine engine_;
    FrameLoop frameLoop_;
};

} // namespace Platform
