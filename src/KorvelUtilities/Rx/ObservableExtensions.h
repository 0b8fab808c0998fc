#pragma once

#include "Platform/Streams/Observable.h"

#include <type_traits>

namespace KorvelUtilities::Rx {
inline namespace ObservableExtensions {

/// The source's values. When it fails, the error is dropped and `value` is the last one.
template <class T>
Platform::Observable<T> CatchReturn(const Platform::Observable<T>& source, std::type_identity_t<T> value) {
    return source.Catch(
        [value = std::move(value)](const std::exception_ptr&) { return Platform::Observable<T>::Return(value); });
}

/// The latest value, once the source has been silent for that long.
template <class T>
Platform::Observable<T> ThrottleSeconds(const Platform::Observable<T>& source, double seconds) {
    return source.Throttle(seconds);
}

} // namespace ObservableExtensions
} // namespace KorvelUtilities::Rx
