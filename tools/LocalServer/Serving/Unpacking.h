#pragma once

#include "LocalServer/Wire/Payload.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <memory>

namespace LocalServer {

/// A long message that a worker unpacks. Written by its job before it reports, and read after.
struct Unpacking {
    Json message;
    std::exception_ptr failure;
};

/// The worker's job. When the connection has closed meanwhile, nobody else wants the tree, which the job frees.
std::function<void()> UnpackingJob(std::shared_ptr<Unpacking> unpacking, Bytes payload);

} // namespace LocalServer
