/*
 * Walks a parsed JSON tree and turns its nodes into values, throwing with the nearest member's
 * name when a node does not fit. Lists and objects come back as child readers that inherit that
 * name and the rules for dropping entries. ReadEntry then decides whether a bad child ends the
 * reading or is only counted. The counts go into a tally that child readers share with the root,
 * so one log message can cover the whole reading.
 */
#include "KorvelUtilities/Json/JsonReader.h"

#include "KorvelUtilities/Logging/KVLog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace KorvelUtilities::Json {

namespace {

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    // The bytes are compared as unsigned, because tolower is undefined for most negative values.
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

/// What one reading left out, by the list or map it left it out of.
struct JsonReader::LeftOut {
    // A vector keeps the lists in the order in which they first lost an entry.
    std::vector<std::pair<std::string, int>> countByList;
    std::string firstProblem;

    // Keeps the first problem only: three bad entries in one list give a count of 3 and a single
    // problem text.
    void Add(std::string_view list, std::string_view problem) {
        if (countByList.empty()) {
            firstProblem = problem;
        }
        const auto found = std::ranges::find(countByList, list, &std::pair<std::string, int>::first);
        if (found == countByList.end()) {
            countByList.emplace_back(list, 1);
        } else {
            ++found->second;
        }
    }
};

JsonReader::JsonReader(const JsonTree& tree, const JsonSettings& settings) : JsonReader(tree.node(), settings, {}) {
    // Made once at the root; Within hands on the same object, so losses at any depth add up here.
    leftOut_ = std::make_shared<LeftOut>();
}

// Passes on the settings and the tally, but not the null and drop flags, which the caller sets
// where they apply.
JsonReader JsonReader::Within(const JsonNode& node, std::string_view name) const {
    JsonReader reader(node, *settings_, name);
    reader.leftOut_ = leftOut_;
    return reader;
}

void JsonReader::ReadInto(bool& value) const {
    if (!node_->is_boolean()) {
        Fail("is not true or false");
    }
    value = node_->get<bool>();
}

void JsonReader::ReadInto(int& value) const {
    // Reading a double first accepts 3.0 as 3, and lets the range be tested before a cast that
    // would be undefined outside it.
    const auto number = Read<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail("is out of range");
    }
    if (number != std::trunc(number)) {
        Fail("is not a whole number");
    }
    value = static_cast<int>(number);
}

void JsonReader::ReadInto(float& value) const {
    const auto number = Read<double>();
    // A number such as 1e39 is a valid double but lies beyond the largest float.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail("is out of range");
    }
    value = static_cast<float>(number);
}

void JsonReader::ReadInto(double& value) const {
    if (!node_->is_number()) {
        Fail("is not a number");
    }
    value = node_->get<double>();
}

void JsonReader::ReadInto(std::string& value) const {
    if (!isNull() && !node_->is_string()) {
        Fail("is not a text");
    }
    // Null becomes empty text here, whereas the Boolean and number readings refuse it.
    value = isNull() ? std::string() : node_->get<std::string>();
}

void JsonReader::ReadInto(Base::DateTime& value) const {
    const auto time = Base::ParseIso8601(Read<std::string>());
    if (!time) {
        Fail("is not a date and time");
    }
    value = *time;
}

void JsonReader::ReadInto(JsonTree& value) const {
    value = JsonTree(*node_);
}

bool JsonReader::isNull() const {
    return node_->is_null();
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!isNull() && !node_->is_array()) {
        Fail("is not a list");
    }
    std::vector<JsonReader> elements;
    elements.reserve(node_->size());
    // A null node has size 0 and yields no elements, so it needs no branch of its own.
    for (const auto& element : *node_) {
        if (skipsNulls_ && element.is_null()) {
            // A null element has nothing to name it by, so the loss is told without an id.
            TellLeftOut(std::nullopt);
            continue;
        }
        elements.push_back(Within(element, name_));
        // ReadEntry consults the flags of the reader it is called on, so each entry needs its own
        // copy.
        elements.back().dropsBadEntries_ = dropsBadEntries_;
        elements.back().dropped_ = dropped_;
    }
    return elements;
}

std::vector<JsonReader> JsonReader::Members() const {
    if (isNull()) {
        return {};
    }
    ExpectObject();
    std::vector<JsonReader> members;
    for (const auto& [key, value] : node_->get_ref<const JsonNode::object_t&>()) {
        if (skipsNulls_ && value.is_null()) {
            // Unlike a list element, a null member still has its key to serve as the id.
            TellLeftOut(key);
            continue;
        }
        members.push_back(Within(value, name_));
        members.back().key_ = key;
        members.back().dropsBadEntries_ = dropsBadEntries_;
        members.back().dropped_ = dropped_;
    }
    return members;
}

void JsonReader::TellLeftOut(std::optional<std::string> id) const {
    if (!dropped_) {
        return;
    }
    // An empty id cannot identify an entry, so it counts as none.
    if (id && !id->empty()) {
        dropped_->ids.push_back(std::move(*id));
    } else {
        dropped_->hasEntryWithoutId = true;
    }
}

// Tells a null member from an absent one, for which the answer is false.
bool JsonReader::IsNullMember(std::string_view name) const {
    ExpectObject();
    const auto member = node_->find(name);
    return member != node_->end() && member->is_null();
}

std::optional<JsonReader> JsonReader::FindMember(std::string_view name, JsonMember form) const {
    ExpectObject();
    const auto member = node_->find(name);
    const bool skipsNulls = form == JsonMember::SkipNulls || form == JsonMember::DropsBadEntries;
    const bool isRequired = form == JsonMember::Required || form == JsonMember::Id;
    // Null counts as absent for the required and null-skipping forms. The others get a reader on
    // the null node, and the type being read accepts or refuses it.
    if (member != node_->end() && ((!isRequired && !skipsNulls) || !member->is_null())) {
        auto reader = Within(*member, name);
        reader.skipsNulls_ = skipsNulls;
        reader.dropsBadEntries_ = form == JsonMember::DropsBadEntries;
        return reader;
    }
    // With content checks off, even a required member can come back as nullopt, so callers must
    // handle that for every form.
    if (isRequired && settings_->checksContent()) {
        Fail(fmt::format("lacks \"{}\"", name));
    }
    return std::nullopt;
}

// Only a JsonException is absorbed, and only where bad entries are dropped; other exceptions pass
// through. `idOf` runs only after a failure, when someone wants the ids.
void JsonReader::ReadEntry(const std::function<void()>& read,
                           const std::function<std::optional<std::string>()>& idOf) const {
    if (!dropsBadEntries_) {
        read();
        return;
    }
    try {
        read();
    } catch (const JsonException& error) {
        leftOut_->Add(name_, error.what());
        if (dropped_) {
            TellLeftOut(idOf());
        }
    }
}

// Answers nullopt for a node of the wrong shape instead of failing, so it can be asked about an
// entry that has already failed to read.
std::optional<std::string> JsonReader::TextMemberNamed(std::string_view name) const {
    if (!node_->is_object()) {
        return std::nullopt;
    }
    const auto member = node_->find(name);
    if (member == node_->end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

// Joins the counts as in: 2 of "games", 1 of "scores". The tally is not cleared, so a second call
// would log it again.
void JsonReader::LogWhatWasLeftOut() const {
    if (leftOut_->countByList.empty()) {
        return;
    }
    std::string counts;
    for (const auto& [list, count] : leftOut_->countByList) {
        counts += fmt::format("{}{} of \"{}\"", counts.empty() ? "" : ", ", count, list);
    }
    // The problems name members, never what an entry held.
    Logging::KVLog::LogError("UnreadableEntryDropped", fmt::format("Entries that did not read are left out: {}. {}",
                                                                   counts, leftOut_->firstProblem));
}

// Leaves only by throwing, so the code after a failed test can rely on the tested condition.
void JsonReader::Fail(std::string_view problem) const {
    throw JsonException(name_.empty() ? fmt::format("The JSON {}", problem)
                                      : fmt::format("The JSON at \"{}\" {}", name_, problem));
}

void JsonReader::ExpectObject() const {
    if (!node_->is_object()) {
        Fail("is not an object");
    }
}

std::vector<JsonReader> JsonReader::ExactlyElements(std::size_t count) const {
    // Nulls that Elements skips are not counted, and a null node fits only a count of 0.
    auto elements = Elements();
    if (elements.size() != count) {
        Fail(fmt::format("does not have {} elements", count));
    }
    return elements;
}

// Takes a name or a number, the number being a place in `names`: with three names, 2 is accepted
// and 3 is out of range.
int JsonReader::EnumIndex(std::span<const char* const> names) const {
    if (node_->is_string()) {
        return IndexOfName(node_->get_ref<const std::string&>(), names);
    }
    const int index = Read<int>();
    if (index < 0 || index >= std::ssize(names)) {
        Fail("is out of range");
    }
    return index;
}

int JsonReader::IndexOfName(std::string_view name, std::span<const char* const> names) const {
    // If two names differ only in case, the first one wins.
    const auto found = std::ranges::find_if(names, [&](const char* known) { return EqualIgnoringCase(known, name); });
    if (found == names.end()) {
        Fail("names no member of its enumeration");
    }
    return static_cast<int>(found - names.begin());
}

} // namespace KorvelUtilities::Json
