#pragma once

#include "KorvelUtilities/Base/IO/DataCompressor.h"
#include "KorvelUtilities/Json/JsonTree.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace Platform {
class Engine;
}

namespace KorvelUtilities::Server {

/// Unpacks and parses the server's messages on a worker, so that a long one never holds up a frame: one at a time, in
/// the order in which they came, and hands each result to the main thread in that order. As many wait as the socket's
/// inbox holds; beyond that the caller waits for the worker, so that a peer sends no faster than the app takes in.
class MessageUnpacker {
public:
    static constexpr std::size_t maxWaiting = 64;
    static constexpr std::size_t maxWaitingBytes = std::size_t{4} << 20;

    /// The object, or why there is none.
    using Unpacked = std::variant<Json::JsonTree, std::exception_ptr>;

    /// `onUnpacked` is called on the main thread, and never once this is gone.
    MessageUnpacker(Base::DataCompressor compressor, std::function<void(Unpacked)> onUnpacked);
    MessageUnpacker(const MessageUnpacker&) = delete;
    MessageUnpacker& operator=(const MessageUnpacker&) = delete;
    ~MessageUnpacker();

    void Unpack(std::string payload);

private:
    struct Line;

    std::shared_ptr<Line> line_;
};

} // namespace KorvelUtilities::Server
