/*
 * Holds an online game's clock as two whole numbers that share one unit, and converts it to and
 * from text and the server's record. Parse is constexpr, so a malformed constant that makes it
 * throw fails at compile time, while the same text at run time raises the exception.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"

#include <stdexcept>
#include <string_view>

namespace KorvelUtilities::BGEngine {

enum class TimerUnitType { Hours, Minutes };

/// The clock of an online game: an allowance for every move, and a reserve that pays for overruns.
struct TimerSetting {
    int moveDurationInUnits = 0;
    int reserveTimeInUnits = 0;
    TimerUnitType unitType = TimerUnitType::Minutes;

    /// Reads the form "3+5m" or "24+0h"; throws `std::invalid_argument` for anything else.
    static constexpr TimerSetting Parse(std::string_view text) {
        const auto plus = text.find('+');
        if (plus == std::string_view::npos) {
            throw std::invalid_argument("A timer setting has two parts");
        }
        // The second number lies between the plus and the last character. For "3+5m", plus is 1
        // and the size 4, so one character is taken from position 2. For "3+" the length wraps
        // round to a huge value, substr yields an empty text and ParseNumber throws.
        return {ParseNumber(text.substr(0, plus)), ParseNumber(text.substr(plus + 1, text.size() - plus - 2)),
                text.back() == 'h' ? TimerUnitType::Hours : TimerUnitType::Minutes};
    }

    static TimerSetting FromAPIConfigurationData(const Server::APIPerMoveTimerConfigurationData& data);
    static TimerSetting FromAPITimerConfiguration(const Server::APITimerConfiguration& timer);
    Server::APITimerConfiguration ToAPITimerConfiguration() const;
    std::string ToString() const;

    float UnitsToSeconds(int units) const;
    float moveDurationInSeconds() const { return UnitsToSeconds(moveDurationInUnits); }
    float reserveTimeInSeconds() const { return UnitsToSeconds(reserveTimeInUnits); }

    // Compares numbers and unit, not durations: "60+0m" and "1+0h" differ although both allow 3600
    // seconds.
    bool operator==(const TimerSetting&) const = default;

private:
    static constexpr int ParseNumber(std::string_view digits) {
        // Nine digits give at most 999999999, which fits a 32-bit int, so the loop below cannot
        // overflow.
        constexpr std::size_t maxDigits = 9;
        if (digits.empty() || digits.size() > maxDigits || digits.find_first_not_of("0123456789") != digits.npos) {
            throw std::invalid_argument("A timer setting is made of whole numbers");
        }
        int number = 0;
        for (const char digit : digits) {
            // Shifts the earlier digits one place left: "24" goes from 0 to 2 and then to 24.
            number = number * 10 + (digit - '0');
        }
        return number;
    }
};

} // namespace KorvelUtilities::BGEngine
