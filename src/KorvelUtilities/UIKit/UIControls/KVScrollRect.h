#pragma once

#include "Platform/Scene/ScrollArea.h"

namespace KorvelUtilities::UIKit {

/// The scroll view of every list.
using KVScrollRect = Platform::ScrollArea;

} // namespace KorvelUtilities::UIKit
