#pragma once

#include "Platform/Core/Log.h"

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
    /// Nothing is written to it in this run.
    unused,
    /// The run goes on without what it would have given.
    doneWithout,
};

/// Says, on the standard error and in the log at once and in the same words, what is wrong with a file of the data
/// folder and what the app does about it. `fault` names the file, as its player knows it, and never quotes what it
/// holds.
void SayStoredFileFault(LogKind kind, std::string_view fault, StoredFileFate fate);

} // namespace Platform
