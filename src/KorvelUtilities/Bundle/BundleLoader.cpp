/*
 * Turns each kind of bundle record into the engine's resource of the matching type. An overload
 * only picks the engine's load function and a type name; one shared template makes the call and
 * reports a miss.
 */
#include "KorvelUtilities/Bundle/BundleLoader.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"

#include <fmt/core.h>

namespace KorvelUtilities::Bundle {

using Platform::Resources;

namespace {

// `Resource` is deduced from the member function pointer, so an overload's load function must
// match its return type.
template <class Resource>
const Resource* LoadOrWarn(const BundleAsset& record, const Resource* (Resources::*load)(std::string_view),
                           std::string_view typeName) {
    const Resource* resource = (Platform::Engine::Current().resources().*load)(record.path);
    if (!resource) {
        // Nothing is remembered here: a repeated load of a missing resource warns again, and the
        // caller must test for null each time.
        Logging::KVLog::LogWarning(
            fmt::format("Could not find asset of type: {} in bundle path: {}", typeName, record.path.text()));
    }
    return resource;
}

} // namespace

const Platform::Sprite* BundleLoader::Load(const BundleImage& record) {
    return LoadOrWarn(record, &Resources::LoadSprite, "Sprite");
}

const Platform::Sound* BundleLoader::Load(const BundleSound& record) {
    return LoadOrWarn(record, &Resources::LoadSound, "Sound");
}

const Platform::Font* BundleLoader::Load(const BundleFont& record) {
    return LoadOrWarn(record, &Resources::LoadFont, "Font");
}

const Platform::SpriteAtlas* BundleLoader::Load(const BundleTextSpriteAtlas& record) {
    return LoadOrWarn(record, &Resources::LoadSpriteAtlas, "SpriteAtlas");
}

const Platform::Material* BundleLoader::Load(const BundleMaterial& record) {
    return LoadOrWarn(record, &Resources::LoadMaterial, "Material");
}

} // namespace KorvelUtilities::Bundle
