#pragma once

namespace Platform {

class IAudio;
class ICrashReports;
class IDisplay;
class IKeyStorage;
class IPushService;
class IShareSheet;
class IStoreReview;
class ISystem;
class IWebSocketFactory;

/// What the device does for the engine. The device owns these, and they outlive the engine.
struct Services {
    IDisplay& display;
    ISystem& system;
    IAudio& audio;
    ICrashReports& crashReports;
    IKeyStorage& keyStorage;
    IPushService& push;
    IStoreReview& storeReview;
    IShareSheet& shareSheet;
    IWebSocketFactory& webSockets;
};

} // namespace Platform
