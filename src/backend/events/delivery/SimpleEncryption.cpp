/*
 * Encrypts text with AES and then encodes it as Base64, so that the result fits in a JSON text;
 * decrypting undoes the steps in reverse. Both ways read the key from the settings on each call.
 * Numbers are printed first, 42 as "42", and read back by the JSON reader.
 */
#include "backend/events/delivery/SimpleEncryption.h"

#include <fmt/format.h>

#include "engine/fields/Json.h"
#include "platform/Cipher.h"
#include "platform/Settings.h"

namespace KorbEventSystem::SimpleEncryption {
namespace {

namespace Cipher = Platform::Cipher;

const std::string& Key() {
    return Platform::Use<Platform::Settings>().Text("events.key");
}

}  // namespace

std::string EncryptString(std::string_view text) {
    return Cipher::EncodeBase64(Cipher::EncryptAes(text, Key()));
}

std::string DecryptString(std::string_view encrypted) {
    return Cipher::DecryptAes(Cipher::DecodeBase64(encrypted), Key());
}

std::string EncryptInt(int value) {
    return EncryptString(fmt::to_string(value));
}

int DecryptInt(std::string_view encrypted) {
    return Engine::FromJson<int>(DecryptString(encrypted));
}

std::string EncryptFloat(float value) {
    return EncryptString(fmt::to_string(value));
}

// Only a finite float can be read back, since JSON has no infinity or NaN.
float DecryptFloat(std::string_view encrypted) {
    return Engine::FromJson<float>(DecryptString(encrypted));
}

}  // namespace KorbEventSystem::SimpleEncryption
