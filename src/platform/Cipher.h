#pragma once

#include <string>
#include <string_view>

/// Ciphers, digests and encodings over strings of bytes. Bad input throws std::runtime_error.
namespace Platform::Cipher {

/// AES in ECB mode with PKCS7 padding. The key has 16 or 32 bytes.
std::string EncryptAes(std::string_view plain, std::string_view key);
std::string DecryptAes(std::string_view encrypted, std::string_view key);

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// White space is skipped.
std::string DecodeBase64(std::string_view text);

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// Ed25519 signatures. Keys and signatures are raw bytes.
std::string NewPrivateKey();
std::string PublicKeyOf(std::string_view privateKey);
std::string Sign(std::string_view message, std::string_view privateKey);
bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey);

}  // namespace Platform::Cipher
