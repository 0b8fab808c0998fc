#include "KorvelUtilities/Json/JsonTree.h"

#include "KorvelUtilities/Json/JsonException.h"

#include <nlohmann/json.hpp>

namespace KorvelUtilities::Json {

namespace {

std::string Dump(const JsonNode& node, int indent) {
    return node.dump(indent, ' ', /*ensure_ascii=*/false, JsonNode::error_handler_t::replace);
}

/// A pass of its own, because parsing with a callback that could watch the depth takes quadratic time on long lists.
void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '"') {
            isInString = !isInString;
        } else if (isInString) {
            i += character == '\\' ? 1 : 0;
        } else if (character == ']' || character == '}') {
            --depth;
        } else if ((character == '[' || character == '{') && ++depth > JsonTree::maxDepth) {
            throw JsonException("The JSON is nested too deeply");
        }
    }
}

} // namespace

JsonTree::JsonTree(JsonNode node) : node_(std::make_shared<const JsonNode>(std::move(node))) {}

JsonTree JsonTree::Parse(std::string_view text) {
    RefuseDeepNesting(text);

    // The library's own messages quote the input.
    try {
        return JsonTree(JsonNode::parse(text));
    } catch (const JsonNode::parse_error& error) {
        throw JsonException("Malformed JSON at byte " + std::to_string(error.byte));
    } catch (const JsonNode::exception&) {
        throw JsonException("The JSON holds a number that is out of range");
    }
}

JsonTree JsonTree::ParseObject(std::string_view text) {
    auto tree = Parse(text);
    if (!tree.isObject()) {
        throw JsonException("The JSON is not an object");
    }
    return tree;
}

const JsonNode& JsonTree::node() const {
    static const JsonNode null;
    return node_ ? *node_ : null;
}

bool JsonTree::isNull() const {
    return node().is_null();
}

bool JsonTree::isObject() const {
    return node().is_object();
}

std::optional<JsonTree> JsonTree::Find(std::string_view name) const {
    const auto member = node().find(name);
    if (member == node().end()) {
        return std::nullopt;
    }
    JsonTree branch;
    branch.node_ = std::shared_ptr<const JsonNode>(node_, &*member);
    return branch;
}

JsonTree JsonTree::TryGetValueOrDefault(std::string_view name, const JsonTree& defaultValue) const {
    return Find(name).value_or(defaultValue);
}

std::string JsonTree::ToString() const {
    return Dump(node(), -1);
}

std::string JsonTree::ToIndentedString() const {
    return Dump(node(), 2);
}

bool JsonTree::operator==(const JsonTree& other) const {
    return node() == other.node();
}

} // namespace KorvelUtilities::Json
