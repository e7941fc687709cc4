#pragma once

#include <string>
#include <string_view>

// What may be logged of a request or an answer: everything but keys, tokens and receipts.

namespace VoskUnityNetwork {

std::string MaskUrl(std::string_view url);

/// Of a body that is no JSON object only the size is told, since nothing says where its secrets are.
std::string MaskBody(std::string_view body);

}  // namespace VoskUnityNetwork
