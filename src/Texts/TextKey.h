#pragma once

#include <string_view>

namespace Texts {

/// Names one visible text and carries its English wording. The constants are in Texts.h.
struct TextKey {
    /// The namespace below `Texts`, as written in code: "UI::Button".
    std::string_view group;
    std::string_view name;
    std::string_view english;

    bool operator==(const TextKey&) const = default;
};

} // namespace Texts
