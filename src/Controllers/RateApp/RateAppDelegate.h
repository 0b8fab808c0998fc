#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Controllers/RateApp/IRateAppDelegate.h"

/// A review is asked for only after a win, and only of somebody who has finished a few games.
class RateAppDelegate final : public KorvelUtilities::BGEngine::IRateAppDelegate {
public:
    static constexpr int minNumberOfGamesToAskForReview = 3;

    explicit RateAppDelegate(const ProgressCollector& progressCollector) : progressCollector_(progressCollector) {}

    bool HasUserPlayedEnoughTime() const override;
    bool HasUserAccomplishedAGoodResult(const std::any& rateAppData) const override;

private:
    const ProgressCollector& progressCollector_;
};
