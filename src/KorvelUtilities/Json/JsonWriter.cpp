#include "KorvelUtilities/Json/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <stdexcept>

namespace KorvelUtilities::Json {

JsonTree JsonWriter::Build(const JsonSettings& settings, const std::function<void(const JsonWriter&)>& write) {
    JsonNode root;
    write(JsonWriter(root, settings));
    return JsonTree(std::move(root));
}

void JsonWriter::Write(bool value) const {
    *node_ = value;
}

void JsonWriter::Write(int value) const {
    *node_ = value;
}

void JsonWriter::Write(float value) const {
    // Widening would print 0.1f as 0.10000000149011612; going through its shortest text keeps it 0.1.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double shortest = 0;
    std::from_chars(text.data(), end, shortest);
    Write(shortest);
}

void JsonWriter::Write(double value) const {
    *node_ = value;
}

void JsonWriter::Write(std::string_view value) const {
    *node_ = value;
}

void JsonWriter::Write(Base::DateTime value) const {
    *node_ = Base::ToIso8601(value);
}

void JsonWriter::Write(const JsonTree& value) const {
    *node_ = value.node();
}

void JsonWriter::BeginObject() const {
    *node_ = JsonNode::object();
}

void JsonWriter::BeginArray() const {
    *node_ = JsonNode::array();
}

JsonWriter JsonWriter::AddMember(std::string_view name) const {
    return {(*node_)[std::string(name)], *settings_};
}

JsonWriter JsonWriter::AddElement() const {
    return {node_->emplace_back(), *settings_};
}

void JsonWriter::FailForLackOfConverter(const std::type_info& type) {
    throw std::logic_error(std::string("No JSON converter writes ") + type.name());
}

} // namespace KorvelUtilities::Json
