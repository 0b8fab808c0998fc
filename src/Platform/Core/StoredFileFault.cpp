/*
 * Builds the sentence that reports a stored file's fault by joining the caller's description to
 * fixed words for the chosen fate. The same finished line goes to the standard error and then to
 * the log, so both tell the same story.
 */
#include "Platform/Core/StoredFileFault.h"

#include "Platform/Core/StandardError.h"

#include <string>

namespace Platform {
namespace {

std::string_view WordsFor(StoredFileFate fate) {
    switch (fate) {
    case StoredFileFate::leftAsItIs:
        return "it is left as it is";
    case StoredFileFate::leftForALaterRun:
        return "it is left as it is, and another serves this run only";
    case StoredFileFate::lost:
        return "what it held is lost";
    case StoredFileFate::madeAnew:
        return "it is made anew";
    case StoredFileFate::setAside:
        return "it is set aside beside it, and a new one is made in its place";
    case StoredFileFate::unused:
        return "nothing is written to it in this run";
    case StoredFileFate::doneWithout:
        return "this run goes on without it";
    case StoredFileFate::removed:
        return "it is removed";
    }
    // Reached only by a value outside the enumeration, since every named fate returns above. A new
    // fate needs its own case, or its line would end after "; ".
    return {};
}

} // namespace

std::string StoredFileFaultLine(std::string_view fault, StoredFileFate fate) {
    std::string line(fault);
    line += "; ";
    line += WordsFor(fate);
    return line;
}

// For example, the fault "A cannot be read" with the fate `lost` gives "A cannot be read; what it
// held is lost".
void SayStoredFileFault(LogKind kind, std::string_view fault, StoredFileFate fate) {
    std::string line = StoredFileFaultLine(fault, fate);
    SayOnStandardError(line);
    Log(kind, std::move(line));
}

} // namespace Platform
