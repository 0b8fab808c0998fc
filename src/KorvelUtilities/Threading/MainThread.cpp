#include "KorvelUtilities/Threading/MainThread.h"

#include "Platform/Core/Engine.h"

namespace KorvelUtilities::Threading {

void MainThread::AssignCurrentContextAsMain() {
    Platform::Engine::Current();
}

void MainThread::Run(std::function<void()> action) {
    Platform::Engine::Current().Post(std::move(action));
}

} // namespace KorvelUtilities::Threading
