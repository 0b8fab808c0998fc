#pragma once

#include "Platform/Core/Services/IKeyStorage.h"
#include "Platform/Services/Keyring.h"

#include <filesystem>

namespace Platform {

/// Keeps a data folder's keys in the desktop keyring. Where none answers, a key goes into an owner-only file of that
/// folder, and stays there: a keyring that turns up later would not know it. A key file that exists but cannot be read
/// is left as it is, and no key is given: what the key protects must then outlast this run untouched.
class KeyStorage final : public IKeyStorage {
public:
    explicit KeyStorage(std::filesystem::path dataFolder, std::unique_ptr<IKeyring> keyring = CreateDesktopKeyring());

    std::optional<std::vector<std::uint8_t>> LoadOrCreateKey(const std::string& name, std::size_t size) override;

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<IKeyring> keyring_;
};

} // namespace Platform
