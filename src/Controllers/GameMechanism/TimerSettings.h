#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Model/TimerSetting.h"

/// The clocks that an online game can be created with.
namespace TimerSettings {

inline constexpr TimerSetting t_3_5m = TimerSetting::Parse("3+5m");
inline constexpr TimerSetting t_5_15m = TimerSetting::Parse("5+15m");
inline constexpr TimerSetting t_10_30m = TimerSetting::Parse("10+30m");
inline constexpr TimerSetting t_24h = TimerSetting::Parse("24+0h");
inline constexpr TimerSetting t_48h = TimerSetting::Parse("48+0h");

/// In the order in which they are offered.
inline constexpr std::array all{t_3_5m, t_5_15m, t_10_30m, t_24h, t_48h};

} // namespace TimerSettings
