#pragma once

#include "KorvelUtilities/Json/JsonSerializer.h"
#include "KorvelUtilities/Json/VersionedDataJsonConverter.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace KorvelUtilities::Json {

/// Writes and reads one type of stored object inside the envelope {"version": N, "data": ...}.
/// It holds no changing state, so one instance serves every file or message of its type, on any thread.
template <class T>
class VersionedSerializer {
public:
    /// `dataTypeName` is what warnings call the type.
    explicit VersionedSerializer(std::string dataTypeName, JsonSettings settings = {})
        : dataTypeName_(std::move(dataTypeName)), settings_(std::move(settings)) {}

    virtual ~VersionedSerializer() = default;

    virtual int currentDataVersion() const { return 0; }

    std::string SerializeToString(const T& data) const { return SerializeToJObject(data).ToString(); }
    JsonTree SerializeToJObject(const T& data) const { return envelope().Write(ToJson(data, settings_)); }

    /// Text that is not a JSON object throws `JsonException`; otherwise as `DeserializeFromJObject`.
    std::optional<T> DeserializeFromString(std::string_view jsonString) const {
        return DeserializeFromJObject(JsonTree::ParseObject(jsonString));
    }

    /// Reads an envelope or, when `versionless`, the bare data. Null data yields nothing.
    /// An envelope that cannot be read by any route throws `VersionedDataDeserializationFailedException`.
    std::optional<T> DeserializeFromJObject(const JsonTree& jsonObject, bool versionless = false) const {
        if (versionless) {
            return ReadData(jsonObject);
        }
        std::optional<T> result;
        envelope().Read(
            jsonObject, [&](const JsonTree& data) { result = ReadData(data); },
            [&](int version, const JsonTree& data) { result = PerformFallbackDeserialization(version, data); });
        return result;
    }

protected:
    /// Reads data that does not fit the current type, or came without an envelope. Only the latter is understood here.
    virtual std::optional<T> PerformFallbackDeserialization(int dataVersion, const JsonTree& dataJObject) const {
        if (dataVersion != VersionedDataJsonConverter::noVersion) {
            throw std::logic_error("Reading this data version is not implemented");
        }
        return ReadData(dataJObject);
    }

    /// Refuses, by throwing, data that is well-formed but makes no sense.
    virtual void Validate(const T& /*data*/) const {}

    /// True keeps the JSON out of the warnings about a failed read.
    virtual bool holdsCredentials() const { return false; }

private:
    VersionedDataJsonConverter envelope() const { return {dataTypeName_, currentDataVersion(), holdsCredentials()}; }

    std::optional<T> ReadData(const JsonTree& json) const {
        auto data = FromJson<std::optional<T>>(json, settings_);
        if (data) {
            Validate(*data);
        }
        return data;
    }

    std::string dataTypeName_;
    JsonSettings settings_;
};

} // namespace KorvelUtilities::Json
