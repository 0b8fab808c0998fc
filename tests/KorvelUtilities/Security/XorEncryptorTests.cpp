/*
 * Checks the key handling: XOR with zero bytes shows the key itself, repeated, with é as a single
 * question mark.
 */
#include "KorvelUtilities/Security/Encryption/XorEncryptor.h"

#include <gtest/gtest.h>

namespace KorvelUtilities::Security {
namespace {

TEST(XorEncryptor, RepeatsItsKeyAsAscii) {
    const XorEncryptor encryptor("aéb");
    EXPECT_EQ(encryptor.Encrypt(std::string(5, '\0')), "a?ba?");
    EXPECT_EQ(encryptor.Decrypt("a?ba?"), std::string(5, '\0'));
    EXPECT_THROW(XorEncryptor(""), std::invalid_argument);
}

} // namespace
} // namespace KorvelUtilities::Security
