#pragma once

#include "KorvelUtilities/Json/JsonSerializer.h"

#include <deque>
#include <stack>

namespace KorvelUtilities::Json {

/// Writes a stack as an array, from the bottom element to the top one.
template <class T>
class StackAsListJsonConverter : public JsonConverter<std::stack<T>> {
public:
    void WriteJson(const JsonWriter& writer, const std::stack<T>& stack) const override {
        std::deque<T> elements;
        for (auto rest = stack; !rest.empty(); rest.pop()) {
            elements.push_front(rest.top());
        }
        writer.Write(elements);
    }

    std::stack<T> ReadJson(const JsonReader& reader) const override {
        return std::stack<T>(reader.Read<std::deque<T>>());
    }
};

} // namespace KorvelUtilities::Json
