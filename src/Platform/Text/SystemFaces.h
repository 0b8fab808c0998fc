#pragma once

#include "Platform/Text/Font.h"

#include <map>
#include <memory>
#include <string>

namespace Platform {

class Face;

/// The faces installed on the system, found through fontconfig as desktop programs find them: they draw what none of a
/// font's own faces has, so that a name in any script shows in its own letters.
class SystemFaces {
public:
    SystemFaces();
    ~SystemFaces();
    SystemFaces(const SystemFaces&) = delete;
    SystemFaces& operator=(const SystemFaces&) = delete;

    /// The best installed family that has every one of `characters`, or null when none has them all. The family lives
    /// as long as this.
    const Font::Family* FamilyFor(std::u32string_view characters);

private:
    struct Location {
        std::string file;
        int index = 0;
        std::string family;
        auto operator<=>(const Location&) const = default;
    };

    /// With a family, only a bold face of it.
    std::optional<Location> Find(std::u32string_view characters, const std::string* boldOf = nullptr);
    std::optional<Font::Family> FindFamily(std::u32string_view characters);
    const Face* Open(const Location& location);

    struct Config;
    std::unique_ptr<Config> config_;
    std::map<Location, std::unique_ptr<Face>> faces_;
    std::map<std::u32string, std::optional<Font::Family>, std::less<>> families_;

    /// Each family found so far, once, in the order found.
    std::vector<Font::Family> distinctFamilies_;
};

} // namespace Platform
