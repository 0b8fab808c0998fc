/*
 * Maps an empty optional to JSON null and null back to an empty optional; other values are
 * converted as they are.
 */
#pragma once

#include "LocalServer/Wire/Json.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace LocalServer {

template <typename T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

template <typename T>
std::optional<T> UnlessNull(const Json& json) {
    return json.is_null() ? std::nullopt : std::optional(json.get<T>());
}

} // namespace LocalServer
