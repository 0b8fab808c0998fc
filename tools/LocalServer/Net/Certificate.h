#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace LocalServer {

struct CertificateFiles {
    /// "certificate.pem" and "key.pem" in that folder.
    explicit CertificateFiles(const std::filesystem::path& folder);

    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// Makes a key and a self-signed certificate for one host. It is no authority, so trusting it
/// vouches for no other host.
CertificateFiles CreateCertificate(const std::filesystem::path& folder, const std::string& host,
                                   std::chrono::days validFromNow, std::chrono::days validUntil);

/// The folder's certificate for "localhost", made on first use.
CertificateFiles EnsureLocalhostCertificate(const std::filesystem::path& folder);

} // namespace LocalServer
