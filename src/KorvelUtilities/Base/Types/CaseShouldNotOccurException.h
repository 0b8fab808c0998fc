#pragma once

#include <exception>

namespace KorvelUtilities::Base {

/// Thrown for a value of an enumeration that cannot occur where it was met.
class CaseShouldNotOccurException : public std::exception {
public:
    const char* what() const noexcept override { return "CaseShouldNotOccurException"; }
};

} // namespace KorvelUtilities::Base
