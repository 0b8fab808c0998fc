/*
 * Ties the settings record to the general versioned serializer under a fixed name, adding no
 * converters of its own.
 */
#pragma once

#include "Controllers/Store/VarnelSettingsData.h"
#include "KorvelUtilities/Json/VersionedSerializer.h"

/// The JSON of the settings file.
class VarnelSettingsDataSerializer final : public KorvelUtilities::Json::VersionedSerializer<VarnelSettingsData> {
public:
    VarnelSettingsDataSerializer() : VersionedSerializer("VarnelSettingsData") {}
};
