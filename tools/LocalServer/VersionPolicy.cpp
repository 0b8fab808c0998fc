/*
 * Compares versions number by number, so that 1.10 is newer than 1.9.
 */
#include "LocalServer/VersionPolicy.h"

#include <sstream>
#include <vector>

namespace LocalServer {
namespace {

std::vector<int> NumbersOf(const std::string& version) {
    std::vector<int> numbers;
    std::istringstream stream(version);
    for (int number = 0; stream >> number; stream.ignore()) {
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace

bool VersionPolicy::Accepts(const std::string& appVersion) const {
    // A version that is only the start of the other is lower: 1.2 is below 1.2.0. Text without a
    // leading number gives an empty list, below even "0".
    return NumbersOf(appVersion) >= NumbersOf(oldestAccepted);
}

} // namespace LocalServer
