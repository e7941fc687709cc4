#pragma once

#include <string>
#include <string_view>

/// The wrapping of the save file: AES-256 in ECB mode under the setting "save.key", as Base64 text.
namespace Velmora::CryptographyExtension {

std::string EncryptWithAES(std::string_view text);
/// Throws std::runtime_error for anything that EncryptWithAES cannot have made.
std::string DecryptWithAES(std::string_view base64);

}  // namespace Velmora::CryptographyExtension
