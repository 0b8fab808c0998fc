#pragma once

#include "Platform/Streams/Operators.h"

#include <optional>
#include <type_traits>

namespace Platform {

/// The value of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

inline constexpr Unit unit;

namespace Detail {

/// Lets every handler leave out the parameter that it does not need.
template <class T, class Function>
decltype(auto) CallWith(Function& function, const void* value) {
    if constexpr (std::is_invocable_v<Function&, const T&>) {
        return function(*static_cast<const T*>(value));
    } else {
        return function();
    }
}

template <class T, class Function>
using ResultOf = std::decay_t<decltype(CallWith<T>(std::declval<Function&>(), nullptr))>;

template <class T>
StoredValue Store(const void* value) {
    return std::make_shared<const T>(*static_cast<const T*>(value));
}

} // namespace Detail

/// One subscriber, as a created stream sees it. It is also the owner of whatever the stream starts on its behalf.
template <class T>
class Observer {
public:
    explicit Observer(Detail::SinkPtr sink) : sink_(std::move(sink)) {}

    void OnNext(const T& value) const { sink_->Next(&value); }
    void OnError(std::exception_ptr error) const { sink_->Error(std::move(error)); }
    void OnCompleted() const { sink_->Complete(); }

    DisposeBag& lifetime() const { return sink_->lifetime(); }

private:
    Detail::SinkPtr sink_;
};

/// A cheap, copyable description of a stream; each subscription runs it anew, on the main thread. Any handler,
/// selector or predicate may omit its parameter. A default-constructed stream never emits.
template <class T>
class Observable {
public:
    using Value = T;

    Observable() = default;
    explicit Observable(Detail::Source source) : source_(std::move(source)) {}

    /// Calls `start(Observer<T>)` for each subscriber.
    template <class Start>
    static Observable Create(Start start) {
        return Observable(Detail::Source([start](const Detail::SinkPtr& sink) { start(Observer<T>(sink)); }));
    }

    /// Asks `create()` for the stream at each subscription.
    template <class CreateStream>
    static Observable Defer(CreateStream create) {
        return Observable(Detail::Source([create](const Detail::SinkPtr& sink) { create().source().Feed(sink); }));
    }

    static Observable Return(const T& value) { return Observable(Detail::Return(Detail::Store<T>(&value))); }
    static Observable Empty() { return Observable().Take(0); }

    static Observable Throw(std::exception_ptr error) {
        return Create([error](const Observer<T>& observer) { observer.OnError(error); });
    }

    static Observable Merge(const std::vector<Observable>& streams) {
        std::vector<Detail::Source> sources;
        sources.reserve(streams.size());
        for (const auto& stream : streams) {
            sources.push_back(stream.source_);
        }
        return Observable(Detail::Merge(std::move(sources)));
    }

    /// The subscription lasts until the stream or the owner ends. An error without a handler is logged.
    template <class OnNext>
    Subscription Subscribe(Owner owner, OnNext onNext, std::function<void(std::exception_ptr)> onError = nullptr,
                           std::function<void()> onCompleted = nullptr) const {
        auto next = [onNext = std::move(onNext)](const void* value) mutable { Detail::CallWith<T>(onNext, value); };
        return source_.Subscribe(owner, {std::move(next), std::move(onError), std::move(onCompleted)});
    }

    /// Runs the stream for its effects alone.
    Subscription Subscribe(Owner owner) const { return source_.Subscribe(owner, {}); }

    template <class Predicate>
    Observable Where(Predicate predicate) const {
        return Transform([predicate](const void* value, Detail::Sink& sink) mutable {
            if (Detail::CallWith<T>(predicate, value)) {
                sink.Next(value);
            }
        });
    }

    /// An exception from the selector becomes the stream's error.
    template <class Selector, class Result = Detail::ResultOf<T, Selector>>
    Observable<Result> Select(Selector selector) const {
        return Transform<Result>([selector](const void* value, Detail::Sink& sink) mutable {
            std::optional<Result> result;
            try {
                result.emplace(Detail::CallWith<T>(selector, value));
            } catch (...) {
                sink.Error(std::current_exception());
                return;
            }
            sink.Next(&*result);
        });
    }

    /// Merges the streams that the selector returns for the values.
    template <class Selector, class Stream = Detail::ResultOf<T, Selector>>
    Observable<typename Stream::Value> SelectMany(Selector selector) const {
        return Flatten<typename Stream::Value>(std::move(selector), Detail::Flattening::Merge);
    }

    /// Follows only the stream that the selector returned for the latest value.
    template <class Selector, class Stream = Detail::ResultOf<T, Selector>>
    Observable<typename Stream::Value> SelectLatest(Selector selector) const {
        return Flatten<typename Stream::Value>(std::move(selector), Detail::Flattening::Switch);
    }

    /// Runs the action for each value before passing it on.
    template <class Action>
    Observable Do(Action action) const {
        return Transform([action](const void* value, Detail::Sink& sink) mutable {
            Detail::CallWith<T>(action, value);
            sink.Next(value);
        });
    }

    Observable DistinctUntilChanged() const {
        return Where([last = std::optional<T>()](const T& value) mutable {
            const auto previous = std::exchange(last, std::optional<T>(std::in_place, value));
            return !previous.has_value() || !(*previous == value);
        });
    }

    /// On an error, goes on with the stream that `recover(std::exception_ptr)` returns, or fails with what it throws.
    template <class Recover>
    Observable Catch(Recover recover) const {
        return Observable(
            Detail::Catch(source_, [recover](const std::exception_ptr& error) { return recover(error).source(); }));
    }

    /// Runs the action however the subscription ends.
    Observable Finally(std::function<void()> action) const {
        return Observable(Detail::Finally(source_, std::move(action)));
    }

    /// Completes at the other stream's first value.
    template <class Other>
    Observable TakeUntil(const Observable<Other>& stop) const {
        return Observable(Detail::TakeUntil(source_, stop.source()));
    }

    Observable<Unit> AsUnit() const {
        return Transform<Unit>([](const void*, Detail::Sink& sink) { sink.Next(&unit); });
    }

    Observable Take(int count) const { return Observable(Detail::Take(source_, count)); }
    Observable First() const { return Take(1); }
    Observable Skip(int count) const { return Observable(Detail::Skip(source_, count)); }
    Observable StartWith(const T& value) const { return Return(value).Concat(*this); }
    Observable Concat(const Observable& next) const { return Observable(Detail::Concat(source_, next.source_)); }
    Observable MergeWith(const Observable& other) const { return Merge({*this, other}); }

    /// One subscription to this stream serves all subscribers, for as long as there are any.
    Observable Share() const { return Observable(Detail::Share(source_)); }

    Observable Delay(double seconds) const { return Observable(Detail::Delay(source_, seconds, Detail::Store<T>)); }
    Observable DelayOneFrame() const { return Delay(0); }

    /// The trailing throttle: the last value, once the stream has been silent for that long.
    Observable Throttle(double seconds) const {
        return Observable(Detail::Throttle(source_, seconds, Detail::Store<T>));
    }

    /// The leading throttle: a value, then nothing for that long.
    Observable ThrottleFirst(double seconds) const { return Observable(Detail::ThrottleFirst(source_, seconds)); }

    /// Fails with `TimeoutException` when the stream is silent for that long.
    Observable Timeout(double seconds) const { return Observable(Detail::Timeout(source_, seconds)); }

    const Detail::Source& source() const { return source_; }

private:
    template <class Result = T>
    Observable<Result> Transform(Detail::Step step) const {
        return Observable<Result>(Detail::Transform(source_, std::move(step)));
    }

    template <class Result, class Selector>
    Observable<Result> Flatten(Selector selector, Detail::Flattening flattening) const {
        auto select = [selector](const void* value) mutable { return Detail::CallWith<T>(selector, value).source(); };
        return Observable<Result>(Detail::Flatten(source_, std::move(select), flattening));
    }

    Detail::Source source_;
};

} // namespace Platform
