#include "LocalServer/Net/Certificate.h"

#include "LocalServer/Storage/PrivateFiles.h"

#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace LocalServer {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("cannot make a certificate");
    }
}

template <typename T>
Owned<T> Own(T* object, void (*release)(T*)) {
    Check(object != nullptr);
    return {object, release};
}

void SetRandomSerialNumber(X509* certificate) {
    const auto serial = Own(BN_new(), BN_free);
    Check(BN_rand(serial.get(), 127, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1);
    Check(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) != nullptr);
}

void SetOwnName(X509* certificate, const std::string& host) {
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* text = reinterpret_cast<const unsigned char*>(host.c_str());
    Check(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, text, -1, -1, 0) == 1);
    Check(X509_set_issuer_name(certificate, name) == 1);
}

void SetDate(ASN1_TIME* date, std::chrono::days fromNow) {
    Check(X509_time_adj_ex(date, static_cast<int>(fromNow.count()), 0, nullptr) != nullptr);
}

void AddExtension(X509* certificate, int id, const std::string& value) {
    const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
    Check(X509_add_ext(certificate, extension.get(), -1) == 1);
}

template <typename Write>
void WritePem(const std::filesystem::path& file, Write write) {
    const auto buffer = Own(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(write(buffer.get()) == 1);
    BUF_MEM* text = nullptr;
    BIO_get_mem_ptr(buffer.get(), &text);
    WritePrivateFile(file, {text->data, text->length});
}

} // namespace

CertificateFiles::CertificateFiles(const std::filesystem::path& folder)
    : certificate(folder / "certificate.pem"), key(folder / "key.pem") {}

CertificateFiles CreateCertificate(const std::filesystem::path& folder, const std::string& host,
                                   std::chrono::days validFromNow, std::chrono::days validUntil) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto owner = Own(X509_new(), X509_free);
    X509* certificate = owner.get();

    Check(X509_set_version(certificate, X509_VERSION_3) == 1);
    SetRandomSerialNumber(certificate);
    SetOwnName(certificate, host);
    SetDate(X509_getm_notBefore(certificate), validFromNow);
    SetDate(X509_getm_notAfter(certificate), validUntil);
    AddExtension(certificate, NID_subject_alt_name, "DNS:" + host);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_ext_key_usage, "serverAuth");
    Check(X509_set_pubkey(certificate, key.get()) == 1);
    Check(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

    CertificateFiles files(EnsurePrivateFolder(folder));
    WritePem(files.key,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(files.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
    return files;
}

CertificateFiles EnsureLocalhostCertificate(const std::filesystem::path& folder) {
    CertificateFiles files(folder);
    if (exists(files.certificate) && exists(files.key)) {
        return files;
    }
    return CreateCertificate(folder, "localhost", std::chrono::days(-1), std::chrono::days(20 * 365));
}

} // namespace LocalServer
