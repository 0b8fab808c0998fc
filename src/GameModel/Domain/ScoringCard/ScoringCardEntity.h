#pragma once

#include "GameModel/Domain/ScoringCard/ScoringCardModel.h"

/// One Scoring Card of one game. Entities are told apart by address, so they cannot be copied.
struct ScoringCardEntity {
    explicit ScoringCardEntity(const ScoringCardModel& cardModel) : model(cardModel) {}
    ScoringCardEntity(const ScoringCardEntity&) = delete;

    const ScoringCardModel& model;
};
