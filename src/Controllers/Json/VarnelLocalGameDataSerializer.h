#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Model/LocalGameData.h"
#include "KorvelUtilities/Json/VersionedSerializer.h"

/// The JSON of a local game, in its file and in the report of its end. The state inside stays JSON.
class VarnelLocalGameDataSerializer final : public KorvelUtilities::Json::VersionedSerializer<LocalGameData> {
public:
    VarnelLocalGameDataSerializer() : VersionedSerializer("LocalGameData") {}
};
