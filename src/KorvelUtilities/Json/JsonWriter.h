#pragma once

#include "KorvelUtilities/Base/System/DateTime.h"
#include "KorvelUtilities/Base/System/Enum.h"
#include "KorvelUtilities/Json/DroppedEntries.h"
#include "KorvelUtilities/Json/JsonConcepts.h"
#include "KorvelUtilities/Json/JsonMember.h"
#include "KorvelUtilities/Json/JsonSettings.h"
#include "KorvelUtilities/Json/JsonTree.h"

#include <functional>
#include <string>
#include <string_view>

namespace KorvelUtilities::Json {

/// A place in a tree under construction, null until something is written to it.
/// The writer of a member or an element is valid until the next one is added beside it.
class JsonWriter {
public:
    static JsonTree Build(const JsonSettings& settings, const std::function<void(const JsonWriter&)>& write);

    void Write(bool value) const;
    void Write(int value) const;
    void Write(float value) const;
    void Write(double value) const;
    void Write(std::string_view value) const;
    void Write(const std::string& value) const { Write(std::string_view(value)); }
    void Write(const char* value) const { Write(std::string_view(value)); }
    void Write(Base::DateTime value) const;
    void Write(const JsonTree& value) const;

    template <class T>
    void Write(const T& value) const {
        if (const auto* converter = settings_->ConverterFor<T>()) {
            converter->WriteJson(*this, value);
        } else if constexpr (Shape::Optional<T>) {
            if (value) {
                Write(*value);
            }
        } else if constexpr (Base::NamedEnum<T>) {
            Write(Base::Enum::GetName(value));
        } else if constexpr (Shape::Record<T>) {
            BeginObject();
            T::JsonMembers(value, *this);
        } else if constexpr (Shape::Map<T>) {
            WriteMap(value);
        } else if constexpr (Shape::List<T> || Shape::FixedArray<T>) {
            BeginArray();
            for (const auto& element : value) {
                AddElement().Write(element);
            }
        } else {
            static_assert(!std::is_enum_v<T> && !std::is_arithmetic_v<T>, "Use int, or give the enumeration EnumNames");
            FailForLackOfConverter(typeid(T));
        }
    }

    /// Adds a member to the object being written: the `member` that a record's `JsonMembers` is handed.
    template <class T>
    void operator()(std::string_view name, const T& value, JsonMember form = JsonMember::Plain) const {
        const auto member = AddMember(name);
        if constexpr (std::is_enum_v<T>) {
            if (form == JsonMember::AsNumber) {
                return member.Write(static_cast<int>(value));
            }
        } else if constexpr (Shape::Map<T> || Shape::List<T>) {
            if (form == JsonMember::NullWhenEmpty && value.empty()) {
                return;
            }
        }
        member.Write(value);
    }

    /// What the list left out when it was read is not written.
    template <class T>
    void operator()(std::string_view name, const T& value, const DroppedEntries&) const {
        (*this)(name, value);
    }

    void BeginObject() const;
    void BeginArray() const;
    JsonWriter AddMember(std::string_view name) const;
    JsonWriter AddElement() const;

private:
    JsonWriter(JsonNode& node, const JsonSettings& settings) : node_(&node), settings_(&settings) {}

    [[noreturn]] static void FailForLackOfConverter(const std::type_info& type);

    template <class Map>
    void WriteMap(const Map& map) const {
        BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (Base::NamedEnum<typename Map::key_type>) {
                AddMember(Base::Enum::GetName(key)).Write(value);
            } else if constexpr (Shape::TextId<typename Map::key_type>) {
                AddMember(key.ToString()).Write(value);
            } else {
                AddMember(key).Write(value);
            }
        }
    }

    JsonNode* node_;
    const JsonSettings* settings_;
};

} // namespace KorvelUtilities::Json
