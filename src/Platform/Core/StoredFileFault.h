#pragma once

#include "Platform/Core/Log.h"

#include <string>
#include <string_view>

namespace Platform {

/// What the app does with a file of the data folder that it cannot use as it stands.
enum class StoredFileFate {
    /// It may be readable again later, so nothing takes its place in this run.
    leftAsItIs,
    /// It is left for a later run, and what it should have held is made for this run alone.
    leftForALaterRun,
    /// It is read no further, and the next save replaces it.
    lost,
    /// It is replaced at once.
    madeAnew,
    /// It is kept under another name beside its place, and a new one is made there.
    setAside,
    /// Nothing is written to it in this run.
    unused,
    /// The run goes on without what it would have given.
    doneWithout,
    /// It is deleted, for what it held is fetched again when it is needed.
    removed,
};

/// What is wrong with a file of the data folder, and what the app does about it, in the words that every report of
/// such a fault uses. `fault` names the file, as its player knows it, and never quotes what it holds.
std::string StoredFileFaultLine(std::string_view fault, StoredFileFate fate);

/// Says that line on the standard error and in the platform's log at once.
void SayStoredFileFault(LogKind kind, std::string_view fault, StoredFileFate fate);

} // namespace Platform
