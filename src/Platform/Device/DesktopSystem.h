/*
 * Serves the app's system queries on a desktop. Start options and the data folder are fixed at
 * construction and answer the simple getters, while the clock, network, clipboard and random seed
 * are asked afresh on each call.
 */
#pragma once

#include "Platform/Core/Services/ISystem.h"
#include "Platform/Device/Options.h"
#include "Platform/Services/DataFolder.h"

namespace Platform {

class DesktopSystem final : public ISystem {
public:
    /// Throws one line for the player when the data folder cannot be had.
    explicit DesktopSystem(Options options);

    std::string dataFolder() const override { return dataFolder_.path(); }
    std::string deviceId() const override { return dataFolder_.deviceId(); }
    std::string appVersion() const override;
    bool isDesktop() const override { return options_.isDesktop; }
    bool isScreenSizeGiven() const override { return options_.screenSize.has_value(); }
    int serverPort() const override { return options_.serverPort; }
    bool isNetworkReachable() const override;
    // This clock can jump when the system's time is set, so it suits dates rather than measuring
    // intervals.
    std::chrono::system_clock::time_point utcNow() const override { return std::chrono::system_clock::now(); }
    unsigned NewRandomSeed() override;
    void OpenLink(const std::string& url) override;
    std::string clipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void Quit() override;

private:
    // Must stay declared before `dataFolder_`, whose initialiser reads the folder's path from it.
    Options options_;
    DataFolder dataFolder_;
};

} // namespace Platform
