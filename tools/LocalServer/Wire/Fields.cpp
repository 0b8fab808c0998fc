/*
 * Reads typed members out of a JSON object and turns each mismatch into a malformed Failure. The
 * getters go through Member, which finds the member and tests its type before it is converted; the
 * optional ones first ask Has and then use the strict getter. A view only points into the caller's
 * JSON, and so do the views made from it, so that tree must outlive them all and stay unchanged.
 */
#include "LocalServer/Wire/Fields.h"

#include "LocalServer/Wire/Protocol.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace LocalServer {
namespace {

[[noreturn]] void FailOn(const std::string& name) {
    throw Failure(Status::malformed, "\"" + name + "\" is missing or of the wrong type");
}

} // namespace

Fields::Fields(const Json& object) : object_(&object) {
    if (!object.is_object()) {
        throw Failure(Status::malformed, "an object was expected");
    }
}

std::string Fields::Text(const char* name) const {
    return Member(name, &Json::is_string).get<std::string>();
}

int Fields::Integer(const char* name) const {
    // Read as a double so that a number too large for an int is still seen as such: 4,294,967,297
    // fails the range test instead of wrapping to 1. A double holds every 32-bit int exactly, so
    // the cast back loses nothing.
    const auto value = Member(name, &Json::is_number_integer).get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        FailOn(name);
    }
    return static_cast<int>(value);
}

double Fields::Number(const char* name) const {
    // Whole numbers pass this test too, so 3 is as good as 3.0.
    return Member(name, &Json::is_number).get<double>();
}

bool Fields::Flag(const char* name) const {
    return Member(name, &Json::is_boolean).get<bool>();
}

Fields Fields::Object(const char* name) const {
    return Fields(Member(name, &Json::is_object));
}

std::vector<Fields> Fields::Objects(const char* name) const {
    std::vector<Fields> objects;
    for (const Json& element : Member(name, &Json::is_array)) {
        // The constructor checks that each element is an object; its message does not name the
        // member.
        objects.emplace_back(element);
    }
    return objects;
}

std::vector<std::string> Fields::Texts(const char* name) const {
    std::vector<std::string> texts;
    for (const Json& element : Member(name, &Json::is_array)) {
        if (!element.is_string()) {
            FailOn(name);
        }
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

std::optional<std::string> Fields::OptionalText(const char* name) const {
    // Only absent or null gives an empty result. A present member of the wrong type still throws,
    // as in the other optional getters.
    return Has(name) ? std::optional(Text(name)) : std::nullopt;
}

std::optional<int> Fields::OptionalInteger(const char* name) const {
    return Has(name) ? std::optional(Integer(name)) : std::nullopt;
}

std::optional<bool> Fields::OptionalFlag(const char* name) const {
    return Has(name) ? std::optional(Flag(name)) : std::nullopt;
}

std::optional<Fields> Fields::OptionalObject(const char* name) const {
    return Has(name) ? std::optional(Object(name)) : std::nullopt;
}

bool Fields::Has(const char* name) const {
    const auto member = object_->find(name);
    return member != object_->end() && !member->is_null();
}

const Json& Fields::Member(const char* name, TypeTest hasRightType) const {
    const auto member = object_->find(name);
    // The end test comes first, because there is nothing to run the type test on when the member
    // is missing.
    if (member == object_->end() || !((*member).*hasRightType)()) {
        FailOn(name);
    }
    return *member;
}

} // namespace LocalServer
