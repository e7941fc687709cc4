/*
 * Wraps OpenSSL so that strings of bytes go in and come out, with no state kept between calls.
 * Encryption and decryption share RunAes; signing, verifying and deriving a public key share
 * ReadSigningKey. RunAes, ReadSigningKey and Sign turn failures into exceptions, whereas Verify
 * answers false for a signature that does not match. Unique pointers free the OpenSSL contexts and
 * keys on every way out, exceptions included.
 */
#include "platform/Cipher.h"

#include <array>
#include <memory>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Platform::Cipher {
namespace {

constexpr std::size_t AesBlockSize = 16;
constexpr std::size_t Aes128KeySize = 16;
constexpr std::size_t Aes256KeySize = 32;
constexpr std::size_t SigningKeySize = 32;
constexpr std::size_t SignatureSize = 64;
constexpr std::size_t Base64GroupBytes = 3;
constexpr std::size_t Base64GroupCharacters = 4;
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The values are the ones that EVP_CipherInit_ex takes as its last argument, so they must stay 0
// and 1.
enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The key's length alone picks the variant. A key of 24 bytes throws, although AES itself has that
// size.
const EVP_CIPHER* AesFor(std::string_view key) {
    if (key.size() == Aes128KeySize) return EVP_aes_128_ecb();
    if (key.size() == Aes256KeySize) return EVP_aes_256_ecb();
    throw std::runtime_error("an AES key has 16 or 32 bytes");
}

std::string RunAes(std::string_view input, std::string_view key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32 in a buffer of
    // 36, and 16 bytes become 32 in a buffer of 32.
    std::string output(input.size() + AesBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The chain stops at the first step that fails, beginning with a context that could not be
    // allocated. ECB takes no initialization vector, hence the null after the key. The final step
    // writes behind the body, and on decryption it checks the padding, where damage or another key
    // can show.
    const bool succeeded =
        context && EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, Bytes(key), nullptr, direction) == 1 &&
        EVP_CipherUpdate(context.get(), WritableBytes(output), &bodySize, Bytes(input), std::ssize(input)) == 1 &&
        EVP_CipherFinal_ex(context.get(), WritableBytes(output) + bodySize, &tailSize) == 1;
    if (!succeeded) {
        throw std::runtime_error(direction == Encrypt ? "the data cannot be encrypted"
                                                      : "the data is damaged or was encrypted with another key");
    }
    // Cuts the buffer to what was written. Encrypting 20 bytes gives a body of 16 and a tail of
    // 16; decrypting those 32 holds the last block back, giving a body of 16 and a tail of 4.
    output.resize(bodySize + tailSize);
    return output;
}

using SigningKey = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)>;

// OpenSSL's readers for raw private and raw public keys have the same signature, so the caller
// passes the one it needs. The reader returns null for a key of the wrong length.
SigningKey ReadSigningKey(std::string_view bytes, decltype(EVP_PKEY_new_raw_public_key) read) {
    SigningKey key(read(EVP_PKEY_ED25519, nullptr, Bytes(bytes), bytes.size()), EVP_PKEY_free);
    if (!key) throw std::runtime_error("a signing key has 32 bytes");
    return key;
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key) {
    return RunAes(plain, key, Encrypt);
}

std::string DecryptAes(std::string_view encrypted, std::string_view key) {
    return RunAes(encrypted, key, Decrypt);
}

std::string EncodeBase64(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes make (4 + 2) / 3 = 2 groups, which take 8 characters.
    const std::size_t groups = (bytes.size() + Base64GroupBytes - 1) / Base64GroupBytes;
    // The extra character is for the terminating zero that EVP_EncodeBlock writes. Its return
    // value does not count that zero, so the resize removes it.
    std::string text(groups * Base64GroupCharacters + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), std::ssize(bytes)));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL is lax about the end of the text and reads padding as zero bits, so both are seen to here.
    const std::size_t digitCount = std::min(compact.find_first_not_of(Base64Digits), compact.size());
    const std::string_view padding = std::string_view(compact).substr(digitCount);
    // Whatever follows the first character outside the alphabet counts as padding, so a stray one
    // is caught here too: "QU!=" leaves "!=", which is refused.
    const bool endsWell = padding.empty() || padding == "=" || padding == "==";

    std::string bytes(compact.size(), '\0');
    const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(compact), std::ssize(compact));
    if (size < 0 || !endsWell) throw std::runtime_error("the text is not valid Base64");
    // Each padding character was decoded as one zero byte too many: "QUI=" yields 3 bytes, and
    // taking off 1 leaves the two of "AB".
    bytes.resize(size - padding.size());
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    // MD5 fills 16 bytes of the larger array. Each becomes two digits with its leading zero kept,
    // so 0x0a is written as "0a".
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

std::string NewPrivateKey() {
    std::string key(SigningKeySize, '\0');
    // Ed25519 accepts any 32 bytes as a private key, so random ones need no further shaping.
    if (RAND_priv_bytes(WritableBytes(key), SigningKeySize) != 1) throw std::runtime_error("no key can be made");
    return key;
}

std::string PublicKeyOf(std::string_view privateKey) {
    std::string key(SigningKeySize, '\0');
    std::size_t size = key.size();
    // The temporary key lives until the end of this statement, so the pointer from get() is valid
    // throughout the call.
    EVP_PKEY_get_raw_public_key(ReadSigningKey(privateKey, EVP_PKEY_new_raw_private_key).get(), WritableBytes(key),
                                &size);
    return key;
}

std::string Sign(std::string_view message, std::string_view privateKey) {
    const SigningKey key = ReadSigningKey(privateKey, EVP_PKEY_new_raw_private_key);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(SignatureSize, '\0');
    std::size_t size = signature.size();
    // Ed25519 does its own hashing, so no digest is named, and it needs the whole message in a
    // single call.
    const bool succeeded =
        context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestSign(context.get(), WritableBytes(signature), &size, Bytes(message), message.size()) == 1;
    if (!succeeded) throw std::runtime_error("the data cannot be signed");
    return signature;
}

// A public key of the wrong length throws, but a signature of the wrong length only gives false.
bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey) {
    const SigningKey key = ReadSigningKey(publicKey, EVP_PKEY_new_raw_public_key);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(message), message.size()) == 1;
}

}  // namespace Platform::Cipher
