#pragma once

#include "Platform/Core/File.h"

#include <algorithm>
#include <stdexcept>
#include <string>

/// The whole text of each mail that the local server with this data folder has sent, oldest first: by
/// number, for 10000.txt comes after 9999.txt.
inline std::vector<std::string> MailsOf(const std::filesystem::path& serverFolder) {
    std::vector<std::string> mails;
    if (exists(serverFolder / "outbox")) {
        std::vector<std::filesystem::path> files = Platform::File::List(serverFolder / "outbox");
        std::ranges::stable_sort(files, {},
                                 [](const std::filesystem::path& file) { return file.stem().string().size(); });
        for (const auto& file : files) {
            mails.push_back(Platform::File::ReadAllBytes(file));
        }
    }
    return mails;
}

/// The code or the password that the newest mail brings: its last word.
inline std::string SecretInLastMailOf(const std::filesystem::path& serverFolder) {
    const std::vector<std::string> mails = MailsOf(serverFolder);
    if (mails.empty()) {
        throw std::runtime_error("The server has sent no mail");
    }
    const std::string lastWord = mails.back().substr(mails.back().rfind(' ') + 1);
    return lastWord.substr(0, lastWord.find('\n'));
}
