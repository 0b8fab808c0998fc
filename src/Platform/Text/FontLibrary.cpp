/*
 * Builds fonts from JSON descriptions and opens the installed files that they name. Load keeps
 * each result by path, failures included, and Read gets its faces from OpenFace, which keeps them
 * by file name so that fonts can share them. Fonts hold bare pointers to those faces and to the
 * library's system faces, so they must not outlive the library.
 */
#include "Platform/Text/FontLibrary.h"

#include "Platform/Core/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> ListInstalledFonts() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
    }

    std::map<std::string, std::string> pathsByFileName;
    for (const auto& folder : folders) {
        // With an error code the walk does not throw: a folder that is missing or fails just ends
        // its own loop.
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
             !error && entry != end; entry.increment(error)) {
            // The first path found for a file name stays, so the shared folders win over the one
            // in the home directory.
            pathsByFileName.emplace(entry->path().filename(), entry->path());
        }
    }
    return pathsByFileName;
}

} // namespace

// Here, so that what needs no text links no font library.
FontLibrary& Resources::fonts() {
    if (!fonts_) {
        fonts_ = std::make_shared<FontLibrary>(*this);
    }
    return *fonts_;
}

const Font* Resources::LoadFont(std::string_view path) {
    return fonts().Load(path);
}

const Font* FontLibrary::Load(std::string_view path) {
    auto entry = fonts_.find(path);
    if (entry == fonts_.end()) {
        // Entries of a map do not move, so the pointers handed out stay good while more fonts are
        // loaded.
        entry = fonts_.emplace(path, Read(path)).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

const Font* FontLibrary::defaultFont() {
    return Load(DefaultPath("font"));
}

const SpriteAtlas* FontLibrary::defaultSpriteAtlas() {
    return resources_.LoadSpriteAtlas(DefaultPath("spriteAtlas"));
}

std::optional<Font> FontLibrary::Read(std::string_view path) {
    const auto text = resources_.LoadText(path);
    if (!text) {
        return std::nullopt;
    }
    // Broken JSON or a missing required key throws, whereas a missing resource has already
    // returned nothing.
    const auto description = nlohmann::json::parse(*text);
    Font font{.ascent = description.at("ascent"), .descent = description.at("descent"), .systemFaces = &systemFaces_};
    const auto readFamily = [this](const nlohmann::json& family) -> std::optional<Font::Family> {
        if (const Face* regular = OpenFace(family.at("regular"))) {
            return Font::Family{regular, OpenFace(family.value("bold", "")), family.value("sizeCorrection", 1.f)};
        }
        return std::nullopt;
    };
    for (const auto& face : description.at("faces")) {
        // A family whose regular face is not installed is left out, and the next one listed takes
        // its place in the order.
        if (const auto family = readFamily(face)) {
            font.families.push_back(*family);
        }
    }
    if (description.contains("numerals")) {
        font.numerals = readFamily(description.at("numerals"));
    }
    return font.families.empty() ? std::nullopt : std::optional(font);
}

const Face* FontLibrary::OpenFace(const std::string& fileName) {
    // Listed once per process, so a font installed later is not seen until a restart.
    static const auto installed = ListInstalledFonts();
    auto& face = faces_[fileName];
    if (const auto file = installed.find(fileName); !face && file != installed.end()) {
        face = Face::Open(file->second);
    }
    return face.get();
}

std::string FontLibrary::DefaultPath(const std::string& kind) {
    if (defaultPaths_.empty()) {
        nlohmann::json::parse(resources_.LoadText("Fonts/Defaults").value_or("{}")).get_to(defaultPaths_);
    }
    // A kind without an entry is added here, so the map is no longer empty and a missing resource
    // is not looked up again.
    return defaultPaths_[kind];
}

} // namespace Platform
