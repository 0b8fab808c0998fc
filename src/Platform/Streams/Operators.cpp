/*
 * Builds each operator as a Source whose function runs once per subscriber and feeds that
 * subscriber's sink. Relay is the usual link: it subscribes to the input and forwards the signals
 * that an operator does not handle itself. Values pass through as untyped pointers. Counters and
 * current streams belong to one subscription, while Share deliberately keeps its connection across
 * subscriptions.
 */
#include "Platform/Streams/Operators.h"

namespace Platform::Detail {
namespace {

/// Completes the sink once every source that was counted in has completed.
class Completion {
public:
    Completion(SinkPtr sink, std::size_t count)
        : sink_(std::move(sink)), remaining_(std::make_shared<std::size_t>(count)) {}

    void CountIn() const { ++*remaining_; }

    void operator()() const {
        if (--*remaining_ == 0) {
            sink_->Complete();
        }
    }

private:
    SinkPtr sink_;
    // Shared because the handlers hold copies of this object that must count down together.
    std::shared_ptr<std::size_t> remaining_;
};

void FeedFlattened(const Source& source, const SelectSource& select, Flattening flattening, const SinkPtr& sink) {
    // The one stands for the outer source. If it emits two values, the count rises to 3, and the
    // sink completes after the outer source and both inner ones have.
    const Completion completion(sink, 1);
    const auto current = std::make_shared<SinkPtr>();

    const auto subscribeInner = [=](const void* value) {
        Source inner;
        try {
            inner = select(value);
        } catch (...) {
            sink->Error(std::current_exception());
            return;
        }
        // Must come before the feed: an inner stream may complete at once, and the count would
        // then reach 0 while the outer source still runs.
        completion.CountIn();
        const auto innerSink = std::make_shared<Sink>(Sink::Handlers{
            [sink](const void* innerValue) { sink->Next(innerValue); },
            [sink](std::exception_ptr error) { sink->Error(std::move(error)); },
            completion,
        });
        sink->lifetime().Add(Subscription(innerSink));
        // Completing the replaced stream runs its completion handler, which gives back its count.
        // Merge lets the previous stream go on.
        if (const auto previous = std::exchange(*current, innerSink); previous && flattening == Flattening::Switch) {
            previous->Complete();
        }
        inner.Feed(innerSink);
    };
    Relay(source, sink, {.next = subscribeInner, .completed = completion});
}

/// The one subscription to a source that its present subscribers share.
struct SharedConnection {
    std::shared_ptr<Broadcaster> broadcaster = std::make_shared<Broadcaster>();
    DisposeBag upstream;
};

} // namespace

// An operator that wants a signal ignored must pass a handler that does nothing, since an empty
// one is replaced by forwarding.
Subscription Relay(const Source& source, const SinkPtr& sink, Sink::Handlers handlers) {
    if (!handlers.next) {
        handlers.next = [sink](const void* value) { sink->Next(value); };
    }
    if (!handlers.error) {
        handlers.error = [sink](std::exception_ptr error) { sink->Error(std::move(error)); };
    }
    if (!handlers.completed) {
        handlers.completed = [sink] { sink->Complete(); };
    }
    return source.Subscribe(*sink, std::move(handlers));
}

Source Transform(Source source, Step step) {
    return Source([source = std::move(source), step = std::move(step)](const SinkPtr& sink) {
        Relay(source, sink, {.next = [step, sink](const void* value) { step(value, *sink); }});
    });
}

Source Take(Source source, int count) {
    // Completes without ever subscribing to the source.
    if (count <= 0) {
        return Source([](const SinkPtr& sink) { sink->Complete(); });
    }
    return Transform(std::move(source), [remaining = count](const void* value, Sink& sink) mutable {
        if (remaining == 0) {
            return;
        }
        // Counted down before the value goes out, so that a value emitted in response to the last
        // one finds 0 and is dropped.
        const bool isLast = --remaining == 0;
        sink.Next(value);
        if (isLast) {
            sink.Complete();
        }
    });
}

Source Skip(Source source, int count) {
    // A count of 2 drops two values and passes the third; zero or less passes everything.
    return Transform(std::move(source), [remaining = count](const void* value, Sink& sink) mutable {
        if (remaining > 0) {
            --remaining;
        } else {
            sink.Next(value);
        }
    });
}

Source TakeUntil(Source source, Source stop) {
    return Source([source = std::move(source), stop = std::move(stop)](const SinkPtr& sink) {
        // Subscribed before the source, so that a stop signal that comes at once is not missed. A
        // stop stream that completes without a value ends nothing, but its error is forwarded.
        Relay(stop, sink, {.next = [sink](const void*) { sink->Complete(); }, .completed = [] {}});
        source.Feed(sink);
    });
}

Source Merge(std::vector<Source> sources) {
    return Source([sources = std::move(sources)](const SinkPtr& sink) {
        // The extra one is given back after the loop, which lets an empty list complete: 1 goes to
        // 0. Two sources start at 3.
        const Completion completion(sink, sources.size() + 1);
        for (const auto& source : sources) {
            Relay(source, sink, {.completed = completion});
        }
        completion();
    });
}

Source Concat(Source first, Source second) {
    return Source([first = std::move(first), second = std::move(second)](const SinkPtr& sink) {
        // The second source starts only when the first completes; an error in the first goes to
        // the sink instead.
        Relay(first, sink, {.completed = [second, sink] { second.Feed(sink); }});
    });
}

Source Flatten(Source source, SelectSource select, Flattening flattening) {
    return Source([source = std::move(source), select = std::move(select), flattening](const SinkPtr& sink) {
        FeedFlattened(source, select, flattening, sink);
    });
}

Source Catch(Source source, std::function<Source(std::exception_ptr)> recover) {
    return Source([source = std::move(source), recover = std::move(recover)](const SinkPtr& sink) {
        const auto switchToFallback = [recover, sink](const std::exception_ptr& error) {
            Source fallback;
            try {
                fallback = recover(error);
            } catch (...) {
                sink->Error(std::current_exception());
            }
            fallback.Feed(sink);
        };
        // The fallback feeds the sink directly, so its own errors are not caught here again.
        Relay(source, sink, {.error = switchToFallback});
    });
}

Source Finally(Source source, std::function<void()> action) {
    return Source([source = std::move(source), action = std::move(action)](const SinkPtr& sink) {
        // Registered before the feed, so that a source that ends at once still runs the action.
        sink->lifetime().Add(action);
        source.Feed(sink);
    });
}

Source Share(Source source) {
    // Lives outside the function below, so all subscribers of this Source see it. It is weak: the
    // subscribers' lifetimes keep the connection alive.
    const auto current = std::make_shared<std::weak_ptr<SharedConnection>>();
    return Source([source = std::move(source), current](const SinkPtr& sink) {
        auto connection = current->lock();
        // A connection can outlast its last subscriber for a moment; a newcomer then gets a fresh
        // one.
        const bool isFirst = !connection || !connection->broadcaster->hasSubscribers();
        if (isFirst) {
            *current = connection = std::make_shared<SharedConnection>();
        }

        // The upstream handlers hold the broadcaster alone. Holding the connection, which owns
        // their subscription, would make a cycle.
        const auto broadcaster = connection->broadcaster;
        broadcaster->Attach(sink);
        sink->lifetime().Add([connection] {
            if (!connection->broadcaster->hasSubscribers()) {
                connection->upstream.Dispose();
            }
        });

        // The sink is attached by now, so the first subscriber also gets what the source emits
        // while being subscribed to.
        if (isFirst) {
            source.Subscribe(connection->upstream,
                             {[broadcaster](const void* value) { broadcaster->Next(value); },
                              [broadcaster](const std::exception_ptr& error) { broadcaster->Error(error); },
                              [broadcaster] { broadcaster->Complete(); }});
        }
    });
}

Source Return(StoredValue value) {
    return Source([value = std::move(value)](const SinkPtr& sink) {
        // The Source's function owns the value, so every subscriber is shown the same object.
        sink->Next(value.get());
        sink->Complete();
    });
}

} // namespace Platform::Detail
