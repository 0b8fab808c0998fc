/*
 * Converts a timer setting between whole hours or minutes and the seconds that the server's record
 * holds. Reading picks a unit from the length of the move, and writing multiplies by the unit the
 * setting has.
 */
#include "KorvelUtilities/BGEngine/Model/TimerSetting.h"

#include "KorvelUtilities/Json/JsonSerializer.h"

#include <fmt/core.h>

namespace KorvelUtilities::BGEngine {

namespace {

constexpr float SecondsPerUnit(TimerUnitType unitType) {
    return unitType == TimerUnitType::Hours ? 3600 : 60;
}

// Comes to 7200 seconds. The comparison below is strict, so a move of exactly 7200 becomes 120
// minutes, while 10800 becomes 3 hours.
constexpr double longestMoveShownInMinutes = 2 * SecondsPerUnit(TimerUnitType::Hours);

} // namespace

TimerSetting TimerSetting::FromAPIConfigurationData(const Server::APIPerMoveTimerConfigurationData& data) {
    const auto unitType =
        data.secondsPerMove > longestMoveShownInMinutes ? TimerUnitType::Hours : TimerUnitType::Minutes;
    const double unit = SecondsPerUnit(unitType);
    // The move alone chooses the unit for both parts, and the casts drop fractions: 86400 and 5400
    // seconds become "24+1h".
    return {static_cast<int>(data.secondsPerMove / unit), static_cast<int>(data.totalReserveSeconds / unit), unitType};
}

TimerSetting TimerSetting::FromAPITimerConfiguration(const Server::APITimerConfiguration& timer) {
    return FromAPIConfigurationData(Json::FromJson<Server::APIPerMoveTimerConfigurationData>(timer.data));
}

// Only seconds are sent, not the unit, so "1+0h" goes out as 3600 and reads back as "60+0m".
Server::APITimerConfiguration TimerSetting::ToAPITimerConfiguration() const {
    Server::APITimerConfiguration timer;
    timer.type = Server::APITimerType::PerMove;
    timer.data =
        Json::ToJson(Server::APIPerMoveTimerConfigurationData{moveDurationInSeconds(), reserveTimeInSeconds()});
    return timer;
}

std::string TimerSetting::ToString() const {
    return fmt::format("{}+{}{}", moveDurationInUnits, reserveTimeInUnits,
                       unitType == TimerUnitType::Hours ? 'h' : 'm');
}

float TimerSetting::UnitsToSeconds(int units) const {
    return static_cast<float>(units) * SecondsPerUnit(unitType);
}

} // namespace KorvelUtilities::BGEngine
