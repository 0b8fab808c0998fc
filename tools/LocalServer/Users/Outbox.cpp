#include "LocalServer/Users/Outbox.h"

#include "LocalServer/Storage/PrivateFiles.h"

#include <fmt/core.h>

namespace LocalServer {

Outbox::Outbox(std::filesystem::path folder, Log log) : folder_(std::move(folder)), log_(std::move(log)) {}

void Outbox::Send(const std::string& address, const std::string& subject, const std::string& body) const {
    EnsurePrivateFolder(folder_);
    std::filesystem::path file;
    for (int number = 1; file.empty() || exists(file); ++number) {
        file = folder_ / fmt::format("{:04}.txt", number);
    }
    WritePrivateFile(file, fmt::format("To: {}\nSubject: {}\n\n{}\n", address, subject, body));
    log_(fmt::format("The mail \"{}\" is in {}", subject, file.string()));
}

} // namespace LocalServer
