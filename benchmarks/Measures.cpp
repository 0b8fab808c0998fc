/*
 * Reads the process's own time and memory from the clock, the allocator and the kernel's accounts,
 * in seconds and MiB. Where a kernel file does not give the expected value it throws, so a figure
 * is never built on a made-up zero.
 */
#include "Measures.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace Measures {

namespace {

constexpr double bytesPerMiB = 1024.0 * 1024.0;

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

} // namespace

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        throw std::runtime_error("There is nothing to take the median of");
    }
    // With an even count this is the upper of the two middle values, not their mean: 1, 2, 3, 4
    // gives 3.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Puts only the middle element in its sorted place, which is all that is needed.
    std::ranges::nth_element(values, middle);
    return *middle;
}

namespace {

/// A line of the kernel's account of this process, in kibibytes.
double StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field includes its colon, so no longer name can match. "VmRSS: 2048 kB" gives 2.0,
        // as stod stops at the unit.
        if (line.starts_with(field)) {
            return std::stod(line.substr(line.find_first_not_of(" \t", field.size()))) / 1024.0;
        }
    }
    throw std::runtime_error("The kernel does not say how much memory this process holds");
}

} // namespace

double PeakResidentMiB() {
    return StatusMiB("VmHWM:");
}

double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

double HeapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that the allocator maps separately are not in the first number, so both are
    // needed.
    return static_cast<double>(info.uordblks + info.hblkhd) / bytesPerMiB;
}

double SecondsWaitingForACore() {
    // Nanoseconds on a core, waiting for one, and the number of turns.
    std::ifstream schedule("/proc/thread-self/schedstat");
    std::uint64_t running = 0;
    std::uint64_t waiting = 0;
    // Covers the calling thread alone, so a difference means something only between two calls on
    // the same thread.
    if (!(schedule >> running >> waiting)) {
        throw std::runtime_error("The kernel does not say how long this thread waited for a core");
    }
    return static_cast<double>(waiting) / 1e9;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

std::string Format(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

} // namespace Measures
