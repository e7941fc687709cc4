/*
 * Makes copies of URLs and JSON bodies for the log, with the values of secret members replaced by
 * a fixed mask. MaskUrl goes through the query parameters and MaskBody through the parsed JSON.
 * Both ask IsSecret, so an ending added there covers both.
 */
#include "backend/network/SecretMasking.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"
#include "foundation/numbers/NumberParsing.h"

namespace VoskUnityNetwork {
namespace {

constexpr std::string_view Mask = "***";

bool IsSecret(std::string_view name) {
    // Some ad networks take their key as `app_id`, and an error text may quote what was sent.
    static constexpr std::string_view Endings[] = {"key",           "token",      "secret", "receipt",
                                                   "purchase_data", "claim_code", "app_id", "error_msg"};
    // Matches endings, case included: "accesskey" and "user_token" count, "token_id" and "Token"
    // do not.
    return std::ranges::any_of(Endings, [name](std::string_view ending) { return name.ends_with(ending); });
}

void MaskMembers(Engine::JsonValue& json) {
    if (!json.is_structured()) return;
    for (auto& member : json.items()) {
        // A secret that is an object or array is replaced whole. A null stays, which shows that no
        // value was there.
        if (IsSecret(member.key()) && !member.value().is_null()) member.value() = Mask;
        MaskMembers(member.value());
    }
}

}  // namespace

std::string MaskUrl(std::string_view url) {
    const size_t query = url.find('?');
    std::string masked(url.substr(0, query));
    if (query == std::string_view::npos) return masked;

    char separator = '?';
    for (const std::string_view parameter : Velmora::Split(url.substr(query + 1), '&')) {
        const std::string_view name = parameter.substr(0, parameter.find('='));
        masked += std::exchange(separator, '&');
        // "/a?token=x&b=1" becomes "/a?token=***&b=1".
        masked += IsSecret(name) ? fmt::format("{}={}", name, Mask) : std::string(parameter);
    }
    return masked;
}

std::string MaskBody(std::string_view body) {
    Engine::JsonValue json = Engine::ParseJsonObject(body).value_or(nullptr);
    if (json.is_null()) return fmt::format("({} bytes)", body.size());
    MaskMembers(json);
    return Engine::PrintJson(json);
}

}  // namespace VoskUnityNetwork
