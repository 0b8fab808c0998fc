#pragma once

namespace KorvelUtilities::BGEngine {

/// How a server operation that the user waits for came out.
enum class RequestResultType { Success, Fail, Cancel };

} // namespace KorvelUtilities::BGEngine
