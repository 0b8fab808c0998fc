/*
 * Looks for a key in a fixed order: a key file wins by its mere presence, and the keyring is asked
 * when there is none. A key that the keyring does not take is dropped, and LoadOrCreateSecret
 * makes another in the file. A std::system_error on the way ends in a logged warning and no key.
 */
#include "Platform/Services/KeyStorage.h"

#include "Platform/Core/StoredFileFault.h"
#include "Platform/Services/RandomSecret.h"

#include <system_error>

namespace Platform {
namespace {

std::optional<Secret> KeyInKeyring(IKeyring& keyring, const std::string& entry, std::size_t size) {
    if (auto stored = DecodeSecret(keyring.Find(entry).value_or(""), size)) {
        return stored;
    }
    Secret key = NewSecret(size);
    // Handed out once it is stored, since a key that no later run can find would lose what it
    // protects.
    return keyring.Store(entry, EncodeSecret(key)) ? std::optional(key) : std::nullopt;
}

} // namespace

KeyStorage::KeyStorage(std::filesystem::path dataFolder, std::unique_ptr<IKeyring> keyring)
    : dataFolder_(std::move(dataFolder)), keyring_(std::move(keyring)) {}

std::optional<std::vector<std::uint8_t>> KeyStorage::LoadOrCreateKey(const std::string& name, std::size_t size) {
    try {
        const std::filesystem::path file = dataFolder_ / (name + ".key");
        // A link to nothing is a key file too, perhaps out of reach for now.
        if (!exists(symlink_status(file))) {
            // The entry is the whole path, so two data folders can use the same key name.
            if (auto key = KeyInKeyring(*keyring_, dataFolder_ / name, size)) {
                return key;
            }
        }
        return LoadOrCreateSecret(file, size);
    } catch (const std::system_error& error) {
        SayStoredFileFault(LogKind::Warning, error.what(), StoredFileFate::leftForALaterRun);
        return std::nullopt;
    }
}

} // namespace Platform
