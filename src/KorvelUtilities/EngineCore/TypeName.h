#pragma once

#include <string>
#include <typeinfo>

namespace KorvelUtilities::EngineCore {

/// A class's name without its namespaces, for naming nodes and for the log.
std::string TypeName(const std::type_info& type);

} // namespace KorvelUtilities::EngineCore
