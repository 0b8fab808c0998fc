#pragma once

#include "Platform/Core/DisposeBag.h"

#include <exception>

/// The untyped machinery behind `Observable`: values travel as pointers that only the typed wrappers read.
namespace Platform::Detail {

/// The receiving end of one subscription. It closes at the first error, completion or disposal, and takes whatever
/// feeds it along.
class Sink final : public Disposable {
public:
    struct Handlers {
        std::function<void(const void*)> next;
        std::function<void(std::exception_ptr)> error;
        std::function<void()> completed;
    };

    explicit Sink(Handlers handlers);

    void Next(const void* value) const;
    void Error(std::exception_ptr error);
    void Complete();

    DisposeBag& lifetime() { return upstream_; }

private:
    void OnDispose() override;

    /// Shared with each running call, so that a handler may end its own subscription.
    std::shared_ptr<const Handlers> handlers_;
    DisposeBag upstream_;
};

using SinkPtr = std::shared_ptr<Sink>;
using StoredValue = std::shared_ptr<const void>;
using CopyValue = StoredValue (*)(const void*);

/// Starts feeding each sink that it is given.
class Source {
public:
    /// Never emits.
    Source() = default;
    explicit Source(std::function<void(const SinkPtr&)> feed);

    Subscription Subscribe(Owner owner, Sink::Handlers handlers) const;
    void Feed(const SinkPtr& sink) const;

private:
    std::shared_ptr<const std::function<void(const SinkPtr&)>> feed_;
};

/// Passes what it is told on to its present subscribers.
class Broadcaster : public std::enable_shared_from_this<Broadcaster> {
public:
    Source source();
    void Attach(const SinkPtr& sink);
    void Next(const void* value);
    void Error(const std::exception_ptr& error);
    void Complete();

    bool hasSubscribers() const { return !sinks_.empty(); }

    /// When set, each new subscriber gets this first.
    StoredValue latest;

private:
    std::vector<SinkPtr> sinks_;
    std::exception_ptr error_;
    bool hasEnded_ = false;
};

} // namespace Platform::Detail
