/*
 * Reads a purchase receipt, JSON text nested in JSON text, and writes the shorter form that the
 * collector takes. Parse splits the outer text into store, transaction id and payload; the getters
 * and SubReceipt then open the payload again on each call, as nothing parsed is kept. Unreadable
 * text at any level counts as an empty object, so a bad receipt gives empty or absent values.
 */
#include "backend/events/StoreReceipts.h"

#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"

namespace KorbEventSystem {
namespace {

using Engine::JsonValue;
using Engine::TextMember;

JsonValue ObjectOrEmpty(std::string_view text) {
    return Engine::ParseJsonObject(text).value_or(JsonValue::object());
}

// The payload's "json" member is itself a text, so the order takes a second parse.
JsonValue OrderOf(std::string_view payload) {
    return ObjectOrEmpty(TextMember(ObjectOrEmpty(payload), "json").value_or(""));
}

}  // namespace

KorbMonetizationIAPReceipt KorbMonetizationIAPReceipt::Parse(std::string_view receipt) {
    const JsonValue json = ObjectOrEmpty(receipt);
    return {.Store = TextMember(json, "Store").value_or(""),
            .TransactionID = TextMember(json, "TransactionID").value_or(""),
            .Payload = TextMember(json, "Payload").value_or("")};
}

std::optional<std::string> KorbMonetizationIAPReceipt::GetSignature() const {
    return TextMember(ObjectOrEmpty(Payload), "signature");
}

std::optional<std::string> KorbMonetizationIAPReceipt::GetPurchaseToken() const {
    return TextMember(OrderOf(Payload), "purchaseToken");
}

std::string SubReceipt::ToJson() const {
    JsonValue order = OrderOf(_payload);
    JsonValue receipt;
    // The non-const operator[] adds a missing name as null, so all six names are written: an order
    // without autoRenewing gives "autoRenewing": null.
    for (const char* name : {"orderId", "packageName", "productId", "purchaseToken", "purchaseState", "autoRenewing"}) {
        receipt["json"][name] = order[name];
    }
    receipt["signature"] = TextMember(ObjectOrEmpty(_payload), "signature").value_or("");
    return Engine::PrintJson(receipt);
}

}  // namespace KorbEventSystem
