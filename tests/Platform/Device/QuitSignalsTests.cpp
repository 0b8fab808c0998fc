#include "Platform/Device/QuitSignals.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

namespace {

TEST(QuitSignals, TheFirstAsksTheAppToEndAndTheProcessEndsEvenIfTheAppCannot) {
    const auto stuck = [] {
        const Platform::QuitSignalWatch quitSignals;
        std::raise(SIGTERM);
        while (!Platform::IsQuitRequested()) {
            std::this_thread::yield();
        }
        std::cerr << "asked to end" << std::endl;
        // As a read of a pipe that nobody writes to, or a join of a thread that never returns, would be.
        int nobodyWrites[2];
        char byte = 0;
        if (pipe(nobodyWrites) == 0 && read(nobodyWrites[0], &byte, 1) >= 0) {
            std::exit(0);
        }
    };
    EXPECT_EXIT(stuck(), testing::KilledBySignal(SIGTERM), "asked to end");
}

} // namespace
