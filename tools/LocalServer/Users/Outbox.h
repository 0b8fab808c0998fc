#pragma once

#include "LocalServer/Log.h"

#include <filesystem>
#include <string>

namespace LocalServer {

/// Stands in for a mail server: each mail becomes a numbered text file in one folder.
class Outbox {
public:
    Outbox(std::filesystem::path folder, Log log);

    void Send(const std::string& address, const std::string& subject, const std::string& body) const;

private:
    std::filesystem::path folder_;
    Log log_;
};

} // namespace LocalServer
