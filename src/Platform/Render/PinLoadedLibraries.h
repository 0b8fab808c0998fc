#pragma once

namespace Platform {

/// Keeps every shared library that is loaded now from being unloaded. Call it before deleting a GL context: the
/// driver's globals otherwise vanish with it, and a leak checker takes what they pointed at for lost.
void PinLoadedLibraries();

} // namespace Platform
