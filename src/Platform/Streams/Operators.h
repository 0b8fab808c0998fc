#pragma once

#include "Platform/Streams/Sink.h"

/// The untyped forms of the operators; `Observable` says what each one does.
namespace Platform::Detail {

/// Decides what the sink gets for one value of the source.
using Step = std::function<void(const void* value, Sink& sink)>;
using SelectSource = std::function<Source(const void* value)>;

enum class Flattening { Merge, Switch };

/// Subscribes on the sink's behalf. Errors and completion are passed on unless `handlers` deals with them.
Subscription Relay(const Source& source, const SinkPtr& sink, Sink::Handlers handlers);

/// Each subscription gets its own copy of `step`, which may therefore keep state.
Source Transform(Source source, Step step);
Source Take(Source source, int count);
Source Skip(Source source, int count);
Source TakeUntil(Source source, Source stop);
Source Merge(std::vector<Source> sources);
Source Concat(Source first, Source second);
Source Flatten(Source source, SelectSource select, Flattening flattening);
Source Catch(Source source, std::function<Source(std::exception_ptr)> recover);
Source Finally(Source source, std::function<void()> action);
Source Share(Source source);
Source Return(StoredValue value);

Source Delay(Source source, double seconds, CopyValue copy);
Source Throttle(Source source, double seconds, CopyValue copy);
Source ThrottleFirst(Source source, double seconds);
Source Timeout(Source source, double seconds);

} // namespace Platform::Detail
