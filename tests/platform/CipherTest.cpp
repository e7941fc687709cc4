/*
 * Checks Base64, AES and MD5 against fixed texts, then by round trips, then with damaged input
 * that must throw std::runtime_error. Encrypted bytes go through EncodeBase64 so that they can be
 * compared as text.
 */
#include <gmock/gmock.h>

#include "platform/Cipher.h"

namespace Platform::Cipher {
namespace {

constexpr std::string_view ShortKey = "0123456789abcdef";
constexpr std::string_view LongKey = "0123456789abcdef0123456789ABCDEF";

// The expected texts come from the openssl and md5sum commands.
TEST(CipherTest, AgreesWithOtherImplementations) {
    EXPECT_EQ(EncodeBase64(EncryptAes("Orlamund", ShortKey)), "QaLJ508oJJPP+oep04RYAQ==");
    // Sixteen bytes fill a block exactly, and the padding adds another: 32 bytes, or 44 Base64
    // characters.
    EXPECT_EQ(EncodeBase64(EncryptAes("exactly 16 bytes", LongKey)), "P9AdYlTarqsTOK+vdbWTvu0iVM7puzbhkSGk65Wq0ms=");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(CipherTest, BytesOfEveryLengthComeBack) {
    // Lengths 0 to 69 cross four block boundaries and leave every Base64 remainder; the added
    // bytes cycle through 0, 64, 128 and 192.
    for (std::string bytes; bytes.size() < 70; bytes += static_cast<char>(bytes.size() * 64)) {
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes) + "\r\n"), bytes);
        EXPECT_EQ(DecryptAes(EncryptAes(bytes, LongKey), LongKey), bytes);
    }
}

TEST(CipherTest, RefusesDamagedInput) {
    for (const char* text : {"QUJ", "QU*D", "Q===", "====", "QQ==QUJD", "QQ=A", "QUJD----"}) {
        EXPECT_THROW(DecodeBase64(text), std::runtime_error) << text;
    }
    const std::string encrypted = EncryptAes("Orlamund", LongKey);
    EXPECT_THROW(DecryptAes(encrypted.substr(3), LongKey), std::runtime_error);
    EXPECT_THROW(DecryptAes("", LongKey), std::runtime_error);
    EXPECT_THROW(DecryptAes(encrypted, ShortKey), std::runtime_error);
    EXPECT_THROW(EncryptAes("Orlamund", "short"), std::runtime_error);
}

}  // namespace
}  // namespace Platform::Cipher
