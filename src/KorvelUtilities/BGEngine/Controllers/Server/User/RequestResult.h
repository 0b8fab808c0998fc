#pragma once

#include "KorvelUtilities/BGEngine/Model/RequestResultType.h"
#include "Platform/Streams/Observable.h"

namespace KorvelUtilities::BGEngine {

/// The error handler of a request whose failure changes nothing.
inline void IgnoreError(const std::exception_ptr& /*error*/) {}

template <class T>
void YieldLast(const Platform::Observer<T>& observer, const T& value) {
    observer.OnNext(value);
    observer.OnCompleted();
}

inline Platform::Observable<RequestResultType> FailedRequest() {
    return Platform::Observable<RequestResultType>::Return(RequestResultType::Fail);
}

/// Sends `request` when subscribed, applies the answer, and yields `Success`; an error yields `Fail`. The request
/// belongs to `owner` rather than to the subscriber, so its answer is applied even if nobody listens any more.
template <class Answer, class ApplyAnswer>
Platform::Observable<RequestResultType> RequestResult(const Platform::Observable<Answer>& request,
                                                      Platform::DisposeBag& owner, ApplyAnswer applyAnswer) {
    return Platform::Observable<RequestResultType>::Create(
        [request, &owner, applyAnswer](const Platform::Observer<RequestResultType>& observer) {
            request.Subscribe(
                owner,
                [observer, applyAnswer](const Answer& answer) {
                    if constexpr (std::is_invocable_v<ApplyAnswer, const Answer&>) {
                        applyAnswer(answer);
                    } else {
                        applyAnswer();
                    }
                    YieldLast(observer, RequestResultType::Success);
                },
                [observer](const std::exception_ptr&) { YieldLast(observer, RequestResultType::Fail); });
        });
}

template <class Answer>
Platform::Observable<RequestResultType> RequestResult(const Platform::Observable<Answer>& request,
                                                      Platform::DisposeBag& owner) {
    return RequestResult(request, owner, [] {});
}

} // namespace KorvelUtilities::BGEngine
