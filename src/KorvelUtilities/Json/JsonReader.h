#pragma once

#include "KorvelUtilities/Base/System/DateTime.h"
#include "KorvelUtilities/Base/System/Enum.h"
#include "KorvelUtilities/Json/DroppedEntries.h"
#include "KorvelUtilities/Json/JsonConcepts.h"
#include "KorvelUtilities/Json/JsonException.h"
#include "KorvelUtilities/Json/JsonMember.h"
#include "KorvelUtilities/Json/JsonSettings.h"
#include "KorvelUtilities/Json/JsonTree.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KorvelUtilities::Json {

/// A place in a tree being read. Whatever does not fit the wanted type is thrown as `JsonException`.
/// Null reads as an empty text, list or map, but never as a number, an enumeration or a record.
class JsonReader {
public:
    /// `tree` and `settings` must outlive the reader.
    JsonReader(const JsonTree& tree, const JsonSettings& settings);

    template <class T>
    T Read() const {
        T value{};
        ReadInto(value);
        return value;
    }

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Base::DateTime& value) const;
    void ReadInto(JsonTree& value) const;

    template <class T>
    void ReadInto(T& value) const {
        if (const auto* converter = settings_->ConverterFor<T>()) {
            value = converter->ReadJson(*this);
        } else if constexpr (Shape::Optional<T>) {
            value = isNull() ? T() : T(Read<typename T::value_type>());
        } else if constexpr (Base::NamedEnum<T>) {
            value = static_cast<T>(EnumIndex(EnumNames(T{})));
        } else if constexpr (Shape::Record<T>) {
            ReadRecord(value);
        } else if constexpr (Shape::Map<T>) {
            ReadMap(value);
        } else if constexpr (Shape::List<T>) {
            value.clear();
            for (const auto& element : Elements()) {
                element.ReadEntry([&] { value.push_back(element.Read<typename T::value_type>()); },
                                  [&] { return element.IdOfRecord<typename T::value_type>(); });
            }
        } else if constexpr (Shape::FixedArray<T>) {
            for (std::size_t i = 0; const auto& element : ExactlyElements(value.size())) {
                element.ReadInto(value[i++]);
            }
        } else {
            static_assert(!std::is_enum_v<T> && !std::is_arithmetic_v<T>, "Use int, or give the enumeration EnumNames");
            Fail("has no converter");
        }
    }

    /// Reads a member of this object: the `member` that a record's `JsonMembers` is handed.
    template <class T>
    void operator()(std::string_view name, T& value, JsonMember form = JsonMember::Plain) const {
        if (const auto member = FindMember(name, form)) {
            member->ReadInto(value);
        }
    }

    /// Reads a list or map member as `JsonMember::DropsBadEntries` does, and adds what it left out to `dropped`. Null
    /// in place of the whole of it tells no more than a null entry does: any entry may have been left out.
    template <class T>
    void operator()(std::string_view name, T& value, DroppedEntries& dropped) const {
        if (auto member = FindMember(name, JsonMember::DropsBadEntries)) {
            member->dropped_ = &dropped;
            member->ReadInto(value);
        } else if (IsNullMember(name)) {
            dropped.hasEntryWithoutId = true;
        }
    }

    bool isNull() const;
    bool IsNullMember(std::string_view name) const;
    std::vector<JsonReader> Elements() const;
    std::vector<JsonReader> Members() const;
    std::optional<JsonReader> FindMember(std::string_view name, JsonMember form = JsonMember::Plain) const;

    /// Throws `JsonException` with `problem` after the name of the member being read.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Logs, as one error, the entries that this reading left out, if there were any.
    void LogWhatWasLeftOut() const;

private:
    struct LeftOut;

    /// Looks for the member of a record that is its `JsonMember::Id`.
    struct IdFinder {
        const JsonReader& reader;
        std::optional<std::string>& id;

        template <class T>
        void operator()(std::string_view name, T&, JsonMember form = JsonMember::Plain) const {
            if constexpr (std::same_as<T, std::string>) {
                if (form == JsonMember::Id) {
                    id = reader.TextMemberNamed(name);
                }
            }
        }
        template <class T>
        void operator()(std::string_view, T&, DroppedEntries&) const {}
    };

    JsonReader(const JsonNode& node, const JsonSettings& settings, std::string_view name)
        : node_(&node), settings_(&settings), name_(name) {}

    /// A place within this one, of the same reading.
    JsonReader Within(const JsonNode& node, std::string_view name) const;

    void ExpectObject() const;
    std::vector<JsonReader> ExactlyElements(std::size_t count) const;
    int EnumIndex(std::span<const char* const> names) const;
    int IndexOfName(std::string_view name, std::span<const char* const> names) const;

    template <class Record>
    void ReadRecord(Record& record) const {
        ExpectObject();
        Record::JsonMembers(record, *this);
        if constexpr (requires { record.OnJsonRead(); }) {
            if (settings_->checksContent()) {
                record.OnJsonRead();
            }
        }
    }

    template <class Map>
    void ReadMap(Map& map) const {
        map.clear();
        for (const auto& member : Members()) {
            member.ReadEntry(
                [&] {
                    map.emplace(KeyNamed<typename Map::key_type>(member.key_),
                                member.Read<typename Map::mapped_type>());
                },
                [&] { return std::optional<std::string>(member.key_); });
        }
    }

    /// Reads one entry of a list or map, which under `JsonMember::DropsBadEntries` may fail alone. `idOf` tells which
    /// entry went, where that can be read.
    void ReadEntry(const std::function<void()>& read, const std::function<std::optional<std::string>()>& idOf) const;
    /// Tells `dropped_`, if there is one, of an entry that was left out. A null entry is one too: in a list it says
    /// nothing of what it stands for, so that a list which replaces what its reader holds may have left out any entry.
    void TellLeftOut(std::optional<std::string> id) const;

    /// The id of the record at this place, where it can be read even though the record cannot.
    template <class Entry>
    std::optional<std::string> IdOfRecord() const {
        std::optional<std::string> id;
        if constexpr (Shape::Record<Entry>) {
            Entry entry{};
            IdFinder finder{*this, id};
            Entry::JsonMembers(entry, finder);
        }
        return id;
    }

    std::optional<std::string> TextMemberNamed(std::string_view name) const;

    template <class Key>
    Key KeyNamed(std::string_view name) const {
        if constexpr (Base::NamedEnum<Key>) {
            return static_cast<Key>(IndexOfName(name, EnumNames(Key{})));
        } else if constexpr (Shape::TextId<Key>) {
            return Key::FromText(std::string(name));
        } else {
            return Key(name);
        }
    }

    const JsonNode* node_;
    const JsonSettings* settings_;
    /// The nearest member that a record asked for by name, which unlike `key_` is safe to log.
    std::string_view name_;
    std::string_view key_;
    bool skipsNulls_ = false;
    bool dropsBadEntries_ = false;
    /// Where the entries of this list or map that go are told, if anywhere.
    DroppedEntries* dropped_ = nullptr;
    /// Shared by every place of one reading.
    std::shared_ptr<LeftOut> leftOut_;
};

} // namespace KorvelUtilities::Json
