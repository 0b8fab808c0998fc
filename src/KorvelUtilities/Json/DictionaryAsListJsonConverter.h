/*
 * Converts an ordered map to and from a JSON list, which also suits keys that are not text. Both
 * directions go through one private entry record, so its member list alone settles the names.
 */
#pragma once

#include "KorvelUtilities/Base/Collections/OrderedMap.h"
#include "KorvelUtilities/Json/JsonSerializer.h"

namespace KorvelUtilities::Json {

/// Writes a map as an array of {"Key": ..., "Value": ...} objects, in the map's order.
template <class K, class V>
class DictionaryAsListJsonConverter : public JsonConverter<Base::OrderedMap<K, V>> {
public:
    void WriteJson(const JsonWriter& writer, const Base::OrderedMap<K, V>& dictionary) const override {
        writer.BeginArray();
        for (const auto& [key, value] : dictionary) {
            writer.AddElement().Write(Entry{key, value});
        }
    }

    Base::OrderedMap<K, V> ReadJson(const JsonReader& reader) const override {
        // JsonReader's Elements takes null for an empty list, so null has to be refused here.
        if (reader.isNull()) {
            reader.Fail("is not a list");
        }
        Base::OrderedMap<K, V> dictionary;
        for (auto& [key, value] : reader.Read<std::vector<Entry>>()) {
            // A repeated key fails the whole reading, so that no value is lost silently.
            if (!dictionary.emplace(std::move(key), std::move(value)).second) {
                reader.Fail("holds a key twice");
            }
        }
        return dictionary;
    }

private:
    struct Entry {
        K key{};
        V value{};

        static void JsonMembers(auto& self, auto& member) {
            member("Key", self.key, JsonMember::Required);
            // An absent value leaves V's initial value in the map.
            member("Value", self.value);
        }
    };
};

} // namespace KorvelUtilities::Json
