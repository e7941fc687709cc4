#pragma once

#include <string_view>

namespace VoskUnityAdsHelper {

inline constexpr std::string_view SecretMask = "********";

/// What a log or a screen may show of a secret: only whether there is one.
constexpr std::string_view Masked(std::string_view secret) {
    return secret.empty() ? secret : SecretMask;
}

}  // namespace VoskUnityAdsHelper
