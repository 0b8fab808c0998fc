#include "Platform/Device/Desktop.h"

#include "Platform/Audio/CreateAudio.h"
#include "Platform/Core/Resources.h"
#include "Platform/Device/QuitSignals.h"
#include "Platform/Net/TlsWebSocket.h"
#include "Platform/Text/FontLibrary.h"

namespace Platform {
namespace {

// A connection whose server ignores the goodbye must not keep an app that was told to quit from ending in good order.
static_assert(WebSocketTiming{}.closeWait * 2 < quitSignalGrace);

/// A build folder and an installation both have the resources there, apart from the data folder, which a player may
/// delete to start afresh.
std::string FindResourceFolder() {
    std::error_code error;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const auto folder = prefix / "share/games/varnel";
    if (!std::filesystem::is_directory(folder / "Images", error)) {
        throw std::runtime_error("The game's resources are missing from " + folder.string() + ".");
    }
    return folder;
}

} // namespace

Desktop::Desktop(const std::string& title, const Options& options)
    : resourceFolder_(FindResourceFolder()), system_(options),
      audioOpening_(std::async(std::launch::async, CreateAudio)), window_(title, options.screenSize),
      audio_(audioOpening_.get()), crashReports_(system_.dataFolder()), keyStorage_(system_.dataFolder()),
      webSockets_(CreateTlsWebSocketFactory(options.trustFile)),
      engine_({window_, system_, *audio_, crashReports_, keyStorage_, push_, storeReview_, shareSheet_, *webSockets_},
              resourceFolder_),
      frameLoop_(engine_, window_) {
    if (!engine_.resources().fonts().defaultFont()) {
        throw std::runtime_error("The game's fonts are not installed; packages.txt names them.");
    }
}

void Desktop::SetIcon(std::string_view path) {
    const Sprite* sprite = engine_.resources().LoadSprite(path);
    if (auto icon = sprite ? DecodedPicture::Load(sprite->file) : std::nullopt) {
        window_.SetIcon(std::move(*icon));
    }
}

} // namespace Platform
