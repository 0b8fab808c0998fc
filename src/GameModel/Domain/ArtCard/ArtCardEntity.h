#pragma once

#include "GameModel/Domain/ArtCard/ArtCardModel.h"

/// One Art Card of one game. Entities are told apart by address, so they cannot be copied.
struct ArtCardEntity {
    explicit ArtCardEntity(const ArtCardModel& cardModel) : model(cardModel) {}
    ArtCardEntity(const ArtCardEntity&) = delete;

    const ArtCardModel& model;
};
