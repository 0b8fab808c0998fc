#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// A store of secret texts outside the app.
class IKeyring {
public:
    virtual ~IKeyring() = default;

    /// None when there is no such entry, or no keyring.
    virtual std::optional<std::string> Find(const std::string& entry) = 0;
    /// False when no keyring took it.
    virtual bool Store(const std::string& entry, const std::string& secret) = 0;
};

/// The desktop's Secret Service.
std::unique_ptr<IKeyring> CreateDesktopKeyring();

} // namespace Platform
