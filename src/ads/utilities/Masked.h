#pragma once

#include <string_view>

namespace VoskUnityAdsHelper {

/// What a log or a screen may show of a secret: only whether there is one.
constexpr std::string_view Masked(std::string_view secret) {
    return secret.empty() ? "" : "********";
}

}  // namespace VoskUnityAdsHelper
