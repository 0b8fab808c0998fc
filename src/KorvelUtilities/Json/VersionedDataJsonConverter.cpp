#include "KorvelUtilities/Json/VersionedDataJsonConverter.h"

#include "KorvelUtilities/Json/JsonSerializer.h"
#include "KorvelUtilities/Logging/KVLog.h"

#include <fmt/format.h>

namespace KorvelUtilities::Json {

using Logging::KVLog;

namespace {

namespace PropertyKeys {
constexpr std::string_view version = "version";
constexpr std::string_view data = "data";
} // namespace PropertyKeys

bool Succeeds(const auto& attempt) {
    try {
        attempt();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

JsonTree VersionedDataJsonConverter::Write(const JsonTree& data) const {
    return JsonWriter::Build({}, [&](const JsonWriter& member) {
        member(PropertyKeys::version, currentVersion_);
        member(PropertyKeys::data, data);
    });
}

void VersionedDataJsonConverter::Read(const JsonTree& envelope, const DataReader& readData,
                                      const FallbackReader& readFallback) const {
    if (!envelope.isObject()) {
        throw JsonException("The JSON is not an object");
    }

    int version = noVersion;
    if (!Succeeds([&] { version = FromJson<int>(envelope.TryGetValueOrDefault(PropertyKeys::version)); })) {
        KVLog::LogWarning(fmt::format("VersionedDataJsonConverter({}) - read object is not in correct format. "
                                      "Trying fallback deserialization. \n versionedJObject: {}",
                                      dataTypeName_, TextForLog(envelope)));
        TryFallbackDeserialization(noVersion, envelope, readFallback);
        return;
    }

    const auto data = envelope.Find(PropertyKeys::data);
    if (!data || !Succeeds([&] { readData(*data); })) {
        TryFallbackDeserialization(version, data, readFallback);
    }
}

void VersionedDataJsonConverter::TryFallbackDeserialization(int version, const std::optional<JsonTree>& data,
                                                            const FallbackReader& readFallback) const {
    if (Succeeds([&] { readFallback(version, data.value_or(JsonTree())); })) {
        return;
    }
    KVLog::LogWarning(fmt::format("VersionedDataJsonConverter({}) - Deserialization failed. "
                                  "Serialized data version: {}. Current version: {}. \n Data object: {}",
                                  dataTypeName_, version, currentVersion_, TextForLog(data)));
    throw VersionedDataDeserializationFailedException();
}

std::string VersionedDataJsonConverter::TextForLog(const std::optional<JsonTree>& json) const {
    return json && !holdsCredentials_ ? json->ToIndentedString() : "";
}

} // namespace KorvelUtilities::Json
