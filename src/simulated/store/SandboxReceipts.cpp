/*
 * Makes and checks signed receipts, which are JSON in three layers: an envelope whose payload is
 * the text of a signed order, which in turn holds the text of the order itself. Issue builds them
 * from the inside out with the private key. Check unwraps them with the public key, then compares
 * the app before it returns the purchase.
 */
#include "simulated/store/SandboxReceipts.h"

#include "engine/fields/Json.h"
#include "platform/AppInfo.h"
#include "platform/Cipher.h"
#include "platform/time/Clock.h"

namespace Simulated::SandboxReceipts {
namespace {

namespace Cipher = Platform::Cipher;
using std::chrono::milliseconds;

struct Order {
    std::string orderId;
    std::string packageName;
    std::string productId;
    // Milliseconds since the clock's epoch, so 1500 is a second and a half after it. Issue and
    // Check must agree on the unit.
    std::int64_t purchaseTime = 0;
    // Issue leaves this at 0, and Check does not look at it.
    int purchaseState = 0;
    std::string purchaseToken;

    void Describe(Engine::Fields& fields) {
        fields.Required("orderId", orderId);
        fields.Required("packageName", packageName);
        fields.Required("productId", productId);
        fields.Required("purchaseTime", purchaseTime);
        fields.Required("purchaseState", purchaseState);
        fields.Required("purchaseToken", purchaseToken);
    }
};

struct SignedOrder {
    std::string json;
    std::string signature;

    void Describe(Engine::Fields& fields) {
        fields.Required("json", json);
        fields.Required("signature", signature);
    }
};

struct Envelope {
    std::string store;
    std::string transactionId;
    std::string payload;

    void Describe(Engine::Fields& fields) {
        fields.Required("Store", store);
        fields.Required("TransactionID", transactionId);
        fields.Required("Payload", payload);
    }
};

// Reads the order only once the signature matches its text, so no field of an unverified order
// gets out.
Order OpenSigned(const std::string& receipt, const std::string& publicKey) {
    try {
        const auto payload = Engine::FromJson<SignedOrder>(Engine::FromJson<Envelope>(receipt).payload);
        if (Cipher::Verify(payload.json, Cipher::DecodeBase64(payload.signature), publicKey)) {
            return Engine::FromJson<Order>(payload.json);
        }
    } catch (const std::runtime_error&) {
        throw Platform::ReceiptSecurityError("it is malformed");
    }
    // Thrown outside the try block, so that the handler above cannot turn it into "malformed".
    throw Platform::ReceiptSecurityError("its signature is wrong");
}

}  // namespace

std::string Issue(const std::string& productId, const std::string& transactionId, const std::string& privateKey) {
    const auto now = std::chrono::floor<milliseconds>(Platform::Use<Platform::Clock>().UtcNow());
    const std::string order =
        Engine::ToJson(Order{.orderId = transactionId,
                             .packageName = Platform::Use<Platform::AppInfo>().identifier,
                             .productId = productId,
                             .purchaseTime = now.time_since_epoch().count(),
                             .purchaseToken = Cipher::Md5Hex(Cipher::Sign(transactionId, privateKey))});
    // The signature covers this exact text. The order therefore travels as a string and is not
    // serialized again, since a change of spacing or field order would break the match.
    const SignedOrder payload{order, Cipher::EncodeBase64(Cipher::Sign(order, privateKey))};
    return Engine::ToJson(Envelope{"Sandbox", transactionId, Engine::ToJson(payload)});
}

Platform::PurchaseReceipt Check(const std::string& receipt, const std::string& appId, const std::string& publicKey) {
    const Order order = OpenSigned(receipt, publicKey);
    // A good signature is not enough: a receipt issued under another identifier is refused here.
    if (order.packageName != appId) throw Platform::ReceiptSecurityError("it is for another app");
    return {.productID = order.productId,
            .transactionID = order.orderId,
            .purchaseDate = Platform::DateTime(milliseconds(order.purchaseTime)),
            .storeDetails = "Purchased",
            .purchaseToken = order.purchaseToken};
}

}  // namespace Simulated::SandboxReceipts
