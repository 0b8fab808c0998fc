#pragma once

#include "Platform/Core/Services/IAudio.h"

#include <memory>

namespace Platform {

/// Sound on the default device. Where there is none, a service that plays nothing and says nothing.
std::unique_ptr<IAudio> CreateAudio();

} // namespace Platform
