#pragma once

#include "Platform/Streams/Observable.h"

namespace Platform {

/// A stream that its holder feeds. It delivers synchronously, in subscription order, and a handler may destroy it.
/// Hand it out as an `Observable`.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<Detail::Broadcaster>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// Takes the value as a copy, so that it survives whatever the first handlers do.
    void OnNext(T value) const { broadcaster_->Next(&value); }

    void OnNext() const
        requires std::same_as<T, Unit>
    {
        OnNext(unit);
    }

    void OnError(const std::exception_ptr& error) const { broadcaster_->Error(error); }
    void OnCompleted() const { broadcaster_->Complete(); }

    bool hasSubscribers() const { return broadcaster_->hasSubscribers(); }

private:
    explicit Subject(std::shared_ptr<Detail::Broadcaster> broadcaster)
        : Observable<T>(broadcaster->source()), broadcaster_(std::move(broadcaster)) {}

    template <class>
    friend class ReplaySubject;

    std::shared_ptr<Detail::Broadcaster> broadcaster_;
};

/// A subject that gives each new subscriber its last value first, if it has had one.
template <class T>
class ReplaySubject : public Subject<T> {
public:
    ReplaySubject() = default;
    explicit ReplaySubject(T initial) { OnNext(std::move(initial)); }

    void OnNext(T value) const {
        const auto stored = std::make_shared<const T>(std::move(value));
        this->broadcaster_->latest = stored;
        this->broadcaster_->Next(stored.get());
    }

    bool hasValue() const { return this->broadcaster_->latest != nullptr; }

    /// Requires `hasValue()`.
    T value() const { return *static_cast<const T*>(this->broadcaster_->latest.get()); }
};

} // namespace Platform
