#pragma once

#include <string>
#include <string_view>

/// The collector's cipher: AES-128 under the setting "events.key", as Base64 text. Numbers travel as their decimal
/// text. Decrypting throws std::runtime_error for a text that was not made this way.
namespace KorbEventSystem::SimpleEncryption {

std::string EncryptString(std::string_view text);
std::string DecryptString(std::string_view encrypted);
std::string EncryptInt(int value);
int DecryptInt(std::string_view encrypted);
std::string EncryptFloat(float value);
float DecryptFloat(std::string_view encrypted);

}  // namespace KorbEventSystem::SimpleEncryption
