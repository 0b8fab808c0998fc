#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace KorvelUtilities::Json {

/// The JSON library's node. Working on one directly takes <nlohmann/json.hpp>, which belongs in .cpp files only.
using JsonNode = nlohmann::ordered_json;

/// An immutable JSON value, cheap to copy: how a record holds JSON that it passes on unread.
class JsonTree {
public:
    /// Deeper input is refused, since copying and printing a tree recurse.
    static constexpr int maxDepth = 64;

    /// JSON null.
    JsonTree() = default;
    explicit JsonTree(JsonNode node);

    /// Both throw `JsonException`.
    static JsonTree Parse(std::string_view text);
    static JsonTree ParseObject(std::string_view text);

    const JsonNode& node() const;
    bool isNull() const;
    bool isObject() const;

    /// The named member; nothing when it is absent or this is not an object.
    std::optional<JsonTree> Find(std::string_view name) const;
    JsonTree TryGetValueOrDefault(std::string_view name, const JsonTree& defaultValue = {}) const;

    /// Compact text. Bytes that are not valid UTF-8 are written as the replacement character.
    std::string ToString() const;
    std::string ToIndentedString() const;

    bool operator==(const JsonTree& other) const;

private:
    std::shared_ptr<const JsonNode> node_;
};

} // namespace KorvelUtilities::Json
