#include "KorvelUtilities/BGEngine/Controllers/Server/Core/MessageUnpacker.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace KorvelUtilities::Server {

/// Shared with the worker, which may still be busy with it after the unpacker has gone.
struct MessageUnpacker::Line {
    Line(Base::DataCompressor compressor, std::function<void(Unpacked)> onUnpacked)
        : compressor(compressor), onUnpacked(std::move(onUnpacked)) {}

    /// Takes the waiting payloads until there are none. `postTo` runs the worker, and waits for it before it ends.
    void Drain(const std::shared_ptr<Line>& self, Platform::Engine& postTo) {
        for (;;) {
            std::string payload;
            {
                const std::scoped_lock lock(mutex);
                if (waiting.empty()) {
                    isDraining = false;
                    return;
                }
                payload = std::move(waiting.front());
                waiting.pop_front();
                waitingBytes -= payload.size();
            }
            taken.notify_all();
            auto unpacked = std::make_shared<Unpacked>(UnpackOne(payload));
            payload = {};
            postTo.Post([self, unpacked] {
                if (self->onUnpacked) {
                    self->onUnpacked(std::move(*unpacked));
                }
            });
        }
    }

    Unpacked UnpackOne(const std::string& payload) const {
        try {
            return Json::JsonTree::ParseObject(compressor.Decompress(payload));
        } catch (const std::exception&) {
            return std::current_exception();
        }
    }

    const Base::DataCompressor compressor;
    /// Main thread only.
    std::function<void(Unpacked)> onUnpacked;

    std::mutex mutex;
    std::condition_variable taken;
    std::deque<std::string> waiting;
    std::size_t waitingBytes = 0;
    bool isDraining = false;
};

MessageUnpacker::MessageUnpacker(Base::DataCompressor compressor, std::function<void(Unpacked)> onUnpacked)
    : line_(std::make_shared<Line>(compressor, std::move(onUnpacked))) {}

MessageUnpacker::~MessageUnpacker() {
    line_->onUnpacked = nullptr;
}

void MessageUnpacker::Unpack(std::string payload) {
    {
        std::unique_lock lock(line_->mutex);
        line_->taken.wait(
            lock, [this] { return line_->waiting.size() < maxWaiting && line_->waitingBytes < maxWaitingBytes; });
        line_->waitingBytes += payload.size();
        line_->waiting.push_back(std::move(payload));
        if (std::exchange(line_->isDraining, true)) {
            return;
        }
    }
    // The app may outlive an engine of a test, so each drain posts to the engine that it runs under.
    Platform::Engine& engine = Platform::Engine::Current();
    engine.workers().Run([line = line_, &engine] { line->Drain(line, engine); });
}

} // namespace KorvelUtilities::Server
