/*
 * Builds the job that unpacks a message into a shared result, where a failure is kept for the
 * reader.
 */
#include "LocalServer/Serving/Unpacking.h"

#include "LocalServer/Serving/Leftovers.h"

namespace LocalServer {

std::function<void()> UnpackingJob(std::shared_ptr<Unpacking> unpacking, Bytes payload) {
    return [unpacking = std::move(unpacking), payload = std::move(payload)]() mutable {
        try {
            unpacking->message = Unpack(payload);
        } catch (...) {
            unpacking->failure = std::current_exception();
        }
        // A count of one means that this job is the last holder.
        if (unpacking.use_count() == 1) {
            unpacking.reset();
            GiveBackFreedMemory();
        }
    };
}

} // namespace LocalServer
