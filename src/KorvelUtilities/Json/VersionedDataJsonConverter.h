#pragma once

#include "KorvelUtilities/Json/JsonTree.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace KorvelUtilities::Json {

/// An envelope could not be read by any route.
class VersionedDataDeserializationFailedException : public std::exception {
public:
    const char* what() const noexcept override { return "VersionedDataDeserializationFailedException"; }
};

/// The envelope work of `VersionedSerializer`, which is the same for every type of data.
class VersionedDataJsonConverter {
public:
    using DataReader = std::function<void(const JsonTree& data)>;
    using FallbackReader = std::function<void(int version, const JsonTree& data)>;

    /// The version given to the fallback for JSON without a readable envelope.
    static constexpr int noVersion = -1;

    VersionedDataJsonConverter(std::string_view dataTypeName, int currentVersion, bool holdsCredentials)
        : dataTypeName_(dataTypeName), currentVersion_(currentVersion), holdsCredentials_(holdsCredentials) {}

    JsonTree Write(const JsonTree& data) const;

    /// Data that `readData` accepts is taken whatever version it carries; all else goes to `readFallback`.
    void Read(const JsonTree& envelope, const DataReader& readData, const FallbackReader& readFallback) const;

private:
    void TryFallbackDeserialization(int version, const std::optional<JsonTree>& data,
                                    const FallbackReader& readFallback) const;
    std::string TextForLog(const std::optional<JsonTree>& json) const;

    std::string dataTypeName_;
    int currentVersion_;
    bool holdsCredentials_;
};

} // namespace KorvelUtilities::Json
