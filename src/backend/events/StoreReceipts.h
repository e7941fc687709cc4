#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KorbEventSystem {

/// The store's receipt of a purchase. All of it but the transaction id is secret.
struct KorbMonetizationIAPReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    /// What the text lacks stays empty.
    static KorbMonetizationIAPReceipt Parse(std::string_view receipt);

    // Each is absent where the payload does not have it.
    std::optional<std::string> GetSignature() const;
    std::optional<std::string> GetPurchaseToken() const;
};

/// A subscription's receipt as the collector takes it.
class SubReceipt {
public:
    explicit SubReceipt(std::string_view receipt) : _payload(KorbMonetizationIAPReceipt::Parse(receipt).Payload) {}

    /// {"json": the subscription's own members of the order, "signature": the store's}.
    std::string ToJson() const;

private:
    std::string _payload;
};

}  // namespace KorbEventSystem
