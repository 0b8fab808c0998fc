#pragma once

#include "Platform/Core/File.h"

namespace KorvelUtilities::Base {

namespace File = Platform::File;

} // namespace KorvelUtilities::Base
