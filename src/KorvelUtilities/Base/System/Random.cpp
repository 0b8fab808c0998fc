/*
 * Implements the generator on a 64-bit Mersenne Twister, seeded by the caller, the running engine
 * or the system.
 */
#include "KorvelUtilities/Base/System/Random.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"

#include <random>
#include <stdexcept>

namespace KorvelUtilities::Base {

namespace {

std::uint64_t SystemSeed() {
    // One device per thread, so threads share nothing here.
    thread_local std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

} // namespace

struct Random::Engine {
    std::mt19937_64 bits;
};

Random Random::FromDevice() {
    return Platform::Engine::Exists() ? Random(Platform::Engine::Current().services().system.NewRandomSeed())
                                      : Random();
}

Random::Random() : Random(SystemSeed()) {}

Random::Random(std::uint64_t seed) : engine_(std::make_unique<Engine>(std::mt19937_64(seed))) {}

// Leaves the source without an engine, so it must be assigned to before it draws or is copied
// again.
Random::Random(Random&&) noexcept = default;

Random& Random::operator=(Random&&) noexcept = default;

Random Random::Copy() const {
    // The seed 0 is irrelevant, as the whole state is overwritten next.
    Random copy(0);
    *copy.engine_ = *engine_;
    return copy;
}

// Defined here because `unique_ptr` needs the complete `Engine` to delete it.
Random::~Random() = default;

int Random::Next(int from, int toExclusive) {
    if (toExclusive <= from) {
        throw std::invalid_argument("Cannot draw from an empty range");
    }
    // This distribution includes both ends, hence the minus one.
    return std::uniform_int_distribution(from, toExclusive - 1)(engine_->bits);
}

double Random::NextDouble() {
    return std::uniform_real_distribution(0.0, 1.0)(engine_->bits);
}

} // namespace KorvelUtilities::Base
