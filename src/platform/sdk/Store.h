#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/time/Time.h"

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// Something that the app store sells.
struct Product {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;

    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string localizedPriceString;

    /// These two are empty unless the product stands for a purchase. The receipt is a secret, and is JSON:
    /// {"Store", "TransactionID", "Payload"}, whose payload is the text of {"json", "signature"}.
    std::string transactionID;
    std::string receipt;
};

/// What a genuine receipt says of one purchase.
struct PurchaseReceipt {
    std::string productID;
    std::string transactionID;
    DateTime purchaseDate;
    /// What only this store's receipts hold, such as the purchase state.
    std::string storeDetails;
    /// A secret.
    std::string purchaseToken;
};

/// A receipt that the store did not sign, or signed for another app.
class ReceiptSecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The app store's purchasing service. A service; its calls and callbacks are all on the main thread, and it never
/// calls back inside a call.
class Store {
public:
    enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    struct PurchaseFailure {
        std::string reason;
        std::string storeErrorCode;
        std::string description;
    };

    struct Listener {
        std::function<void()> initialized;
        std::function<void(InitializationFailure)> initializeFailed;
        /// The player has paid. Until `ConfirmPurchase`, this comes again after every `Initialize`.
        std::function<void(const Product&)> purchased;
        std::function<void(const Product&, const PurchaseFailure&)> purchaseFailed;
        /// The payment waits for somebody's approval, and may end at any time or never.
        std::function<void(const Product&)> purchaseDeferred;
    };

    virtual ~Store() = default;

    virtual void Initialize(std::vector<ProductDefinition> products, Listener listener) = 0;
    /// The products given to `Initialize`, once it has succeeded.
    virtual std::vector<Product> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// The goods are delivered: the store may finish the purchase.
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
    virtual void RestoreTransactions(std::function<void()> done) = 0;

    /// Whether this store's receipts can be checked on the device.
    virtual bool SignsReceipts() const = 0;
    /// Checks a receipt against the store's public key. Throws `ReceiptSecurityError`.
    virtual std::vector<PurchaseReceipt> Validate(const std::string& receipt, const std::string& appId) const = 0;
};

}  // namespace Platform
