#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Keeps secret keys outside the files that they protect.
class IKeyStorage {
public:
    virtual ~IKeyStorage() = default;

    /// The key of that name, made of `size` random bytes when there is none yet. None when no key can be kept.
    virtual std::optional<std::vector<std::uint8_t>> LoadOrCreateKey(const std::string& name, std::size_t size) = 0;
};

} // namespace Platform
