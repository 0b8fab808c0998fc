#pragma once

#include <chrono>
#include <string>

namespace Platform {

/// What the app asks of the operating system, and the options that it was started with.
class ISystem {
public:
    virtual ~ISystem() = default;

    /// Exists, and is the owner's alone.
    virtual std::string dataFolder() const = 0;

    /// "n/a" when there is none. It is the device account's credential: keep it out of logs.
    virtual std::string deviceId() const = 0;
    virtual std::string appVersion() const = 0;

    /// Whether the desktop layouts were asked for.
    virtual bool isDesktop() const = 0;
    /// Whether the screen's size was given when the app was started, which then wins over a stored choice.
    virtual bool isScreenSizeGiven() const = 0;
    virtual int serverPort() const = 0;
    virtual bool isNetworkReachable() const = 0;

    /// Calendar time. Tests drive it together with the engine's clock.
    virtual std::chrono::system_clock::time_point utcNow() const = 0;

    /// A seed for a random generator. Tests get repeatable ones.
    virtual unsigned NewRandomSeed() = 0;

    /// An empty link logs a warning and opens nothing.
    virtual void OpenLink(const std::string& url) = 0;

    virtual std::string clipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    /// Ends the app after this frame.
    virtual void Quit() = 0;
};

} // namespace Platform
