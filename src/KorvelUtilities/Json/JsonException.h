#pragma once

#include <stdexcept>

namespace KorvelUtilities::Json {

/// Text that is not JSON, or JSON that does not fit the type it is read as.
/// The message says where and why, but never quotes the input, which may hold a credential.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace KorvelUtilities::Json
