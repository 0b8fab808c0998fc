#pragma once

#include <concepts>
#include <optional>
#include <string>

/// The shapes of type that have a standard JSON form.
namespace KorvelUtilities::Json::Shape {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Record = requires(T& record, int& member) { T::JsonMembers(record, member); };

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = requires(T& list) { list.push_back(list.front()); };

template <class T>
concept FixedArray = requires(T& array) { array.fill(array.front()); };

/// An id that can name a member of a JSON object.
template <class T>
concept TextId = requires(const T& id, std::string text) {
    { id.ToString() } -> std::convertible_to<std::string>;
    { T::FromText(text) } -> std::same_as<T>;
};

} // namespace KorvelUtilities::Json::Shape
