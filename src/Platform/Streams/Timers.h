#pragma once

#include "Platform/Streams/Observable.h"

#include <stdexcept>

namespace Platform {

/// The error with which `Observable::Timeout` fails.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

/// Emits once after that time and completes.
Observable<Unit> Timer(double seconds);

/// Emits once in the next frame and completes.
Observable<Unit> NextFrame();

/// Emits after each period, the first time one period after subscription.
Observable<Unit> Interval(double seconds);

/// Emits in every frame from the next one on. The app cannot rest meanwhile: subscribe only for as long as needed.
Observable<Unit> EveryFrame();

} // namespace Platform
