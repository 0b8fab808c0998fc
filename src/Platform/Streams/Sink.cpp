/*
 * Carries untyped values from a feed to the handlers of one subscription, or through a broadcaster
 * to several. Subscribe wraps the handlers in a sink, adds its subscription to the owner's
 * lifetime and only then runs the feed, so values may arrive before it returns. An error or
 * completion disposes the sink before its handler runs; with the handlers gone, later calls do
 * nothing.
 */
#include "Platform/Streams/Sink.h"

#include "Platform/Core/Log.h"

namespace Platform::Detail {

Sink::Sink(Handlers handlers) : handlers_(std::make_shared<const Handlers>(std::move(handlers))) {}

void Sink::Next(const void* value) const {
    if (const auto handlers = handlers_; handlers && handlers->next) {
        handlers->next(value);
    }
}

void Sink::Error(std::exception_ptr error) {
    if (const auto handlers = handlers_) {
        // Closed first, so that a handler that feeds this sink again finds no handlers; the local
        // copy keeps this one callable.
        Dispose();
        if (handlers->error) {
            handlers->error(std::move(error));
        } else {
            LogException(error);
        }
    }
}

void Sink::Complete() {
    if (const auto handlers = handlers_) {
        Dispose();
        if (handlers->completed) {
            handlers->completed();
        }
    }
}

void Sink::OnDispose() {
    const auto handlers = std::move(handlers_);
    upstream_.Dispose();
}

Source::Source(std::function<void(const SinkPtr&)> feed)
    : feed_(std::make_shared<const std::function<void(const SinkPtr&)>>(std::move(feed))) {}

Subscription Source::Subscribe(Owner owner, Sink::Handlers handlers) const {
    const auto sink = std::make_shared<Sink>(std::move(handlers));
    auto subscription = owner.lifetime().Add(Subscription(sink));
    Feed(sink);
    return subscription;
}

void Source::Feed(const SinkPtr& sink) const {
    if (const auto feed = feed_; feed && !sink->isDisposed()) {
        (*feed)(sink);
    }
}

Source Broadcaster::source() {
    return Source([self = shared_from_this()](const SinkPtr& sink) { self->Attach(sink); });
}

void Broadcaster::Attach(const SinkPtr& sink) {
    if (hasEnded_) {
        error_ ? sink->Error(error_) : sink->Complete();
        return;
    }
    sinks_.push_back(sink);
    // The list owns the sink and the sink owns this bag, so a strong pointer here would close a
    // cycle until the sink is disposed.
    sink->lifetime().Add([weakSelf = weak_from_this(), leaver = sink.get()] {
        if (const auto self = weakSelf.lock()) {
            std::erase_if(self->sinks_, [leaver](const SinkPtr& entry) { return entry.get() == leaver; });
        }
    });
    if (const auto value = latest) {
        sink->Next(value.get());
    }
}

// Each of these works on a copy of the list: a handler may subscribe, unsubscribe or destroy the broadcaster.

void Broadcaster::Next(const void* value) {
    for (const auto& sink : std::vector(sinks_)) {
        sink->Next(value);
    }
}

void Broadcaster::Error(const std::exception_ptr& error) {
    if (!std::exchange(hasEnded_, true)) {
        error_ = error;
        // Emptied before the sinks are told, so that the erasing that a disposal sets off does not
        // touch the list being walked.
        for (const auto& sink : std::exchange(sinks_, {})) {
            sink->Error(error);
        }
    }
}

void Broadcaster::Complete() {
    hasEnded_ = true;
    for (const auto& sink : std::exchange(sinks_, {})) {
        sink->Complete();
    }
}

} // namespace Platform::Detail
