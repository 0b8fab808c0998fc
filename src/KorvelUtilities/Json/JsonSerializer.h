#pragma once

#include "KorvelUtilities/Json/JsonReader.h"
#include "KorvelUtilities/Json/JsonWriter.h"

namespace KorvelUtilities::Json {

/// Any value as JSON, without an envelope. `JsonMember` tells how a record takes part, and `Base::NamedEnum` how an
/// enumeration does.
template <class T>
JsonTree ToJson(const T& value, const JsonSettings& settings = {}) {
    return JsonWriter::Build(settings, [&](const JsonWriter& writer) { writer.Write(value); });
}

/// Throws `JsonException` when the JSON does not fit `T`. Logs once what it left out under
/// `JsonMember::DropsBadEntries`.
template <class T>
T FromJson(const JsonTree& tree, const JsonSettings& settings = {}) {
    const JsonReader reader(tree, settings);
    auto value = reader.Read<T>();
    reader.LogWhatWasLeftOut();
    return value;
}

} // namespace KorvelUtilities::Json
