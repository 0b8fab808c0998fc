/*
 * Demangles a type's name and cuts off its namespaces, keeping the raw name if demangling fails.
 */
#include "KorvelUtilities/EngineCore/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KorvelUtilities::EngineCore {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search runs back from the first angle bracket, so colons inside template arguments do
    // not count.
    const auto lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace KorvelUtilities::EngineCore
