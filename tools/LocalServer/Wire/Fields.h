#pragma once

#include "LocalServer/Wire/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

/// A checked view of a JSON object that a client sent. A member that is missing or of the wrong
/// type throws a "malformed" Failure; an optional one may be absent or null.
class Fields {
public:
    explicit Fields(const Json& object);
    explicit Fields(Json&&) = delete;

    const Json& json() const { return *object_; }

    std::string Text(const char* name) const;
    int Integer(const char* name) const;
    double Number(const char* name) const;
    bool Flag(const char* name) const;
    Fields Object(const char* name) const;
    std::vector<Fields> Objects(const char* name) const;
    std::vector<std::string> Texts(const char* name) const;

    std::optional<std::string> OptionalText(const char* name) const;
    std::optional<int> OptionalInteger(const char* name) const;
    std::optional<bool> OptionalFlag(const char* name) const;
    std::optional<Fields> OptionalObject(const char* name) const;

private:
    using TypeTest = bool (Json::*)() const noexcept;

    bool Has(const char* name) const;
    const Json& Member(const char* name, TypeTest hasRightType) const;

    const Json* object_;
};

} // namespace LocalServer
