/*
 * Finds and stores secret texts through libsecret, with calls that block until the service
 * answers. Both methods use one schema and one attribute, so a text stored under an entry is found
 * by that entry. No error details are requested: a failure shows as a null text or FALSE.
 */
#include "Platform/Services/Keyring.h"

#include <libsecret/secret.h>

namespace Platform {
namespace {

constexpr const char* entryAttribute = "entry";

const SecretSchema schema{.name = "game.varnel.Key",
                          .flags = SECRET_SCHEMA_NONE,
                          .attributes = {{entryAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

class DesktopKeyring final : public IKeyring {
public:
    std::optional<std::string> Find(const std::string& entry) override {
        // The text belongs to libsecret's own allocator, so it needs this deleter; the caller gets
        // a copy.
        const std::unique_ptr<gchar, void (*)(gchar*)> secret(
            secret_password_lookup_sync(&schema, nullptr, nullptr, entryAttribute, entry.c_str(), nullptr),
            secret_password_free);
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    bool Store(const std::string& entry, const std::string& secret) override {
        return secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Varnel", secret.c_str(), nullptr,
                                          nullptr, entryAttribute, entry.c_str(), nullptr) != FALSE;
    }
};

} // namespace

std::unique_ptr<IKeyring> CreateDesktopKeyring() {
    return std::make_unique<DesktopKeyring>();
}

} // namespace Platform
