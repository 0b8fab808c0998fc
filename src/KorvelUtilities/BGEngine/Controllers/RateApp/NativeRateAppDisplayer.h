#pragma once

#include <memory>

namespace KorvelUtilities::BGEngine {

/// Talks to the store's review service, which prepares a prompt before it can show it.
class NativeRateAppDisplayer {
public:
    bool isPromptPrepared() const { return *isPromptPrepared_; }

    void PrepareNativePrompt();
    void DisplayNativePromptIfAvailable();

private:
    /// Shared with the service's callbacks, which may outlive this object.
    std::shared_ptr<bool> isPromptPrepared_ = std::make_shared<bool>(false);
};

} // namespace KorvelUtilities::BGEngine
