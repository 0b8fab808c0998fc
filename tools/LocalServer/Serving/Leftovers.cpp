#include "LocalServer/Serving/Leftovers.h"

#include <malloc.h>

namespace LocalServer {
namespace {

/// Freeing a tree this large takes a while.
constexpr std::size_t largeRelease = 4 << 20;

} // namespace

void GiveBackFreedMemory() {
    malloc_trim(0);
}

void LeftoverDisposal::LetGo(std::shared_ptr<Leftovers> leftovers, std::size_t bytes) const {
    if (bytes >= largeRelease) {
        offload_([leftovers = std::move(leftovers)]() mutable {
            leftovers.reset();
            GiveBackFreedMemory();
        });
    }
}

} // namespace LocalServer
