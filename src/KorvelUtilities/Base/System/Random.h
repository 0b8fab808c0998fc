#pragma once

#include <cstdint>
#include <memory>

namespace KorvelUtilities::Base {

/// A pseudo-random generator for play, not for secrets. Not thread-safe.
class Random {
public:
    /// Takes its seed from the running engine's device, so that a test device repeats its games. Main thread only.
    static Random FromDevice();

    /// Seeded unpredictably, on any thread.
    Random();
    explicit Random(std::uint64_t seed);
    Random(Random&&) noexcept;
    Random& operator=(Random&&) noexcept;
    ~Random();

    /// One that draws what this one will draw, so that a step can be taken again with the same chances.
    Random Copy() const;

    /// Uniform in [from, toExclusive), which must not be empty.
    int Next(int from, int toExclusive);

    /// Uniform in [0, 1).
    double NextDouble();

private:
    /// Hidden, because <random> is slow to compile.
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace KorvelUtilities::Base
