#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// The ways in which a stored file can come back damaged, each with its name. None applies to an empty file.
inline const std::vector<std::pair<std::string, std::function<void(std::string&)>>>& FileDamages() {
    static const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages{
        {"cut in half", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"cut to nothing", [](std::string& bytes) { bytes.clear(); }},
        {"a byte changed at the start", [](std::string& bytes) { bytes.front() ^= 0x20; }},
        {"a byte changed in the middle", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x01; }},
        {"a byte changed at the end", [](std::string& bytes) { bytes.back() ^= 0x7f; }},
    };
    return damages;
}
