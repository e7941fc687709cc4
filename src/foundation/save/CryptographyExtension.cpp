/*
 * Encryption comes before Base64 on the way out, and decoding before decryption on the way in.
 * Both directions look up the same key in the settings at each call.
 */
#include "foundation/save/CryptographyExtension.h"

#include "platform/Cipher.h"
#include "platform/Settings.h"

namespace Velmora::CryptographyExtension {
namespace {

const std::string& Key() {
    return Platform::Use<Platform::Settings>().Text("save.key");
}

}  // namespace

std::string EncryptWithAES(std::string_view text) {
    return Platform::Cipher::EncodeBase64(Platform::Cipher::EncryptAes(text, Key()));
}

std::string DecryptWithAES(std::string_view base64) {
    return Platform::Cipher::DecryptAes(Platform::Cipher::DecodeBase64(base64), Key());
}

}  // namespace Velmora::CryptographyExtension
