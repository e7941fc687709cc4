/*
 * Unwraps a store receipt layer by layer and writes its signed part out again. The constructor
 * keeps only the envelope's Payload text. ToJson parses that text, then parses the string under
 * its "json" key as a record of its own, and nests the record as an object beside the unchanged
 * signature. A layer that raises a FieldError becomes a default-constructed value, so a malformed
 * one does not throw it to the caller.
 */
#include "ads/purchases/SubReceipt.h"

#include "engine/fields/Json.h"

namespace Velmora {
namespace {

struct Envelope {
    std::string Payload;

    void Describe(Engine::Fields& fields) { fields.Optional("Payload", Payload); }
};

struct Subscription {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::string purchaseToken;
    int purchaseState = 0;
    bool autoRenewing = false;

    void Describe(Engine::Fields& fields) {
        fields.Optional("orderId", orderId);
        fields.Optional("packageName", packageName);
        fields.Optional("productId", productId);
        fields.Optional("purchaseToken", purchaseToken);
        fields.Optional("purchaseState", purchaseState);
        fields.Optional("autoRenewing", autoRenewing);
    }
};

// Content is std::string on the way in, where the record is JSON text inside a string, and
// Subscription on the way out.
template <class Content>
struct Signed {
    Content json;
    std::string signature;

    void Describe(Engine::Fields& fields) {
        fields.Optional("json", json);
        fields.Optional("signature", signature);
    }
};

template <class T>
T ReadOrEmpty(std::string_view text) {
    try {
        return Engine::FromJson<T>(text);
    } catch (const Engine::FieldError&) {
        return {};
    }
}

}  // namespace

SubReceipt::SubReceipt(std::string_view receipt) : _payload(ReadOrEmpty<Envelope>(receipt).Payload) {}

std::string SubReceipt::ToJson() const {
    const auto payload = ReadOrEmpty<Signed<std::string>>(_payload);
    return Engine::ToJson(Signed<Subscription>{ReadOrEmpty<Subscription>(payload.json), payload.signature});
}

}  // namespace Velmora
