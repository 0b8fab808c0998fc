#pragma once

#include <chrono>
#include <string>
#include <vector>

/// What a process can learn about itself, for the figures.
namespace Measures {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start);

/// The middle of the values, which it sorts.
double Median(std::vector<double> values);

/// The most of the process's memory that has ever been resident, from the kernel.
double PeakResidentMiB();
/// What is resident now.
double ResidentMiB();

/// What the allocator has handed out and not had back.
double HeapInUseMiB();

/// How long the calling thread has been ready to run but waited for a core, from the kernel's scheduler.
double SecondsWaitingForACore();

/// User and system time of all the process's threads.
double CpuSeconds();

std::string Format(double value, int decimals);

} // namespace Measures
