/*
 * Takes a purchase from the button press to the confirmed transaction. InitializeIap registers the
 * callbacks, and from then on the store drives the work through them. ProcessPurchase holds the
 * order that matters: look in the ledger, check the receipt, grant, record, save, confirm.
 * Purchase allows one purchase in progress at a time and keeps a handler per product, which the
 * outcome takes out again.
 */
#include "ads/purchases/IAPHelper.h"

#include <algorithm>
#include <utility>

#include <fmt/chrono.h>

#include "ads/purchases/GrantLedger.h"
#include "ads/utilities/Masked.h"
#include "economy/BusinessService.h"
#include "economy/shop/Shop.h"
#include "foundation/startup/GameManager.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"

namespace Velmora {
namespace {

namespace Log = Platform::Log;
using Platform::Product;
using Platform::Store;
using VoskUnityAdsHelper::Masked;

Store& TheStore() {
    return Platform::Use<Store>();
}

std::string_view NameOf(Platform::ProductType type) {
    switch (type) {
        case Platform::ProductType::Consumable:
            return "Consumable";
        case Platform::ProductType::NonConsumable:
            return "NonConsumable";
        case Platform::ProductType::Subscription:
            return "Subscription";
    }
    // Reached only by a value outside the enumeration. With no default case, the compiler can warn
    // when a new type is not handled.
    return {};
}

void LogProducts(const std::vector<Product>& products) {
    Log::Info("Available items:");
    for (const Product& product : products) {
        if (!product.availableToPurchase) continue;
        Log::Info("{} - {} - {} - {} - {} - {} - {}", product.localizedTitle, product.localizedDescription,
                  product.isoCurrencyCode, product.localizedPrice, product.localizedPriceString, product.transactionID,
                  Masked(product.receipt));
    }
    // Unlike the first list, this one includes the products that cannot be bought.
    for (const Product& product : products) {
        Log::Info("id: {}\nstore-specific id: {}\ntype: {}\nenabled: {}\n", product.id, product.storeSpecificId,
                  NameOf(product.type), product.availableToPurchase ? "enabled" : "disabled");
    }
}

void LogReceipts(const std::vector<Platform::PurchaseReceipt>& receipts) {
    Log::Info("Receipt is valid. Contents:");
    for (const Platform::PurchaseReceipt& receipt : receipts) {
        // Whole seconds are what gmtime takes, and the time is therefore logged in UTC. Flooring
        // turns 12.9 seconds into 12.
        const auto purchased = std::chrono::floor<std::chrono::seconds>(receipt.purchaseDate);
        Log::Info("{} - {:%F %T} - {} - {} - {}", receipt.productID, fmt::gmtime(purchased.time_since_epoch().count()),
                  receipt.transactionID, receipt.storeDetails, Masked(receipt.purchaseToken));
    }
}

bool HasValidReceipt(const Product& product) {
    // A store that does not sign its receipts leaves nothing to check, so its purchases pass.
    if (!TheStore().SignsReceipts()) return true;
    try {
        const auto receipts = TheStore().Validate(product.receipt, Platform::Use<Platform::AppInfo>().identifier);
        // A genuine receipt is not enough: it must also name this product, compared by the store's
        // own id, not the game's. Otherwise a receipt for one product would unlock another. The
        // throw shares the rejection path below.
        if (std::ranges::count(receipts, product.storeSpecificId, &Platform::PurchaseReceipt::productID) == 0) {
            throw Platform::ReceiptSecurityError("it is for another product");
        }
        LogReceipts(receipts);
        return true;
    } catch (const Platform::ReceiptSecurityError& failure) {
        Log::Warning("Invalid receipt, not unlocking content. {}", failure.what());
        return false;
    }
}

void ConfirmOnceSaved(const Product& product) {
    // Copies the id, because the callback runs after the save and the product reference may no
    // longer be valid by then.
    GameManager::Instance().SaveUserDataThen([id = product.transactionID] { TheStore().ConfirmPurchase(id); });
}

}  // namespace

void IAPHelper::InitializeIap(const std::vector<IapItem>& items, InitializationResultHandler handler) {
    // Has to come before the store is started, since ProcessPurchase relies on the ledger. A stale
    // entry would make it confirm a purchase whose goods were lost.
    GrantLedger::Reconcile();
    if (items.empty()) return Log::Error("Purchasing failed to initialize: no product was added");
    _initializationHandler = std::move(handler);

    std::vector<Store::ProductDefinition> products;
    products.reserve(items.size());
    for (const IapItem& item : items) products.push_back({item.ProductId, item.ProductType});

    // Binds a member function to this helper, and WhileAlive ties the callback to the helper's
    // lifetime, as the store may call much later.
    const auto calling = [this](auto method) { return Engine::WhileAlive(*this, std::bind_front(method, this)); };
    TheStore().Initialize(std::move(products), {.initialized = calling(&IAPHelper::OnInitialized),
                                                .initializeFailed = calling(&IAPHelper::OnInitializeFailed),
                                                .purchased = calling(&IAPHelper::ProcessPurchase),
                                                .purchaseFailed = calling(&IAPHelper::OnPurchaseFailed),
                                                .purchaseDeferred = calling(&IAPHelper::OnDeferred)});
}

void IAPHelper::Purchase(const std::string& productId, PurchaseResultHandler handler) {
    // The order of the tests matters: the store is asked for its products only once it is
    // initialized. A purchase in progress blocks every product, not just its own.
    const bool possible = !_purchaseInProgress && _isInitialized &&
                          std::ranges::count(TheStore().Products(), productId, &Product::id) > 0;
    if (!possible) {
        // Refused before anything is stored, so the handler of a purchase already in progress is
        // left untouched.
        if (handler) handler(false, nullptr);
        return;
    }
    // Handler and mark are set before the store is called, so they are in place even if it answers
    // during the call.
    _purchaseHandlers[productId] = std::move(handler);
    _purchaseInProgress = productId;
    TheStore().InitiatePurchase(productId);
}

void IAPHelper::RestoreButtonClick() {
    if (_isInitialized) TheStore().RestoreTransactions([] { Log::Info("Transactions restored."); });
}

void IAPHelper::OnInitialized() {
    // Set before the handler runs, so the handler can already start a purchase.
    _isInitialized = true;
    LogProducts(TheStore().Products());
    if (_initializationHandler) _initializationHandler(true);
}

void IAPHelper::OnInitializeFailed(Store::InitializationFailure reason) {
    Log::Info("Billing failed to initialize!");
    switch (reason) {
        case Store::InitializationFailure::PurchasingUnavailable:
            Log::Info("Billing disabled!");
            break;
        case Store::InitializationFailure::NoProductsAvailable:
            Log::Info("No products available for purchase!");
            break;
        case Store::InitializationFailure::AppNotKnown:
            Log::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
    if (_initializationHandler) _initializationHandler(false);
}

void IAPHelper::ProcessPurchase(const Product& product) {
    Log::Info("Purchase OK: {}", product.id);
    Log::Info("Receipt: {}", Masked(product.receipt));
    // Granted before, so only the confirmation is repeated. It still waits for a save, because the
    // grant may have been made in this run and not be saved yet.
    if (GrantLedger::Contains(product.transactionID)) return ConfirmOnceSaved(product);
    // The mark and the handler are cleared before the handler is called, so it can start another
    // purchase, even of the same product, without its new entries being wiped afterwards.
    EndProgress(product.id);
    const PurchaseResultHandler handler = TakeHandler(product.id);
    // Nothing is granted, so there is no save to wait for. Confirming keeps the store from
    // delivering the rejected purchase again.
    if (!HasValidReceipt(product)) return TheStore().ConfirmPurchase(product.transactionID);

    if (handler) {
        // The result is not checked: after this call the goods count as granted. The shop, in
        // contrast, can report that it granted nothing.
        handler(true, &product);
    } else if (!BusinessService::Instance().GetShop().GrantPurchase(product)) {
        return;  // Left unconfirmed, so the store delivers it again at the next start.
    }
    // Must stand between the grant and the save. If the last save has stamp 500, the entry holds
    // 500 and the coming save gets a later stamp. If the game dies before that save, Reconcile
    // finds 500, drops the entry, and the unconfirmed purchase can be granted anew.
    GrantLedger::Record(product.transactionID);
    ConfirmOnceSaved(product);
}

void IAPHelper::OnPurchaseFailed(const Product& product, const Store::PurchaseFailure& failure) {
    Log::Info("Purchase failed: {}", product.id);
    Log::Info("{}", failure.reason);
    Log::Info("Store specific error code: {}", failure.storeErrorCode);
    if (!failure.description.empty()) Log::Info("Purchase failure description message: {}", failure.description);
    EndProgress(product.id);
    // A failure for which no handler is waiting is only logged.
    if (const PurchaseResultHandler handler = TakeHandler(product.id)) handler(false, &product);
}

// Frees the helper for other purchases but leaves the handler in the map, so it is still called if
// the purchase comes through later in this run.
void IAPHelper::OnDeferred(const Product& product) {
    Log::Info("Purchase deferred: {}", product.id);
    EndProgress(product.id);
}

void IAPHelper::EndProgress(const std::string& productId) {
    // A report about another product leaves the mark alone, and with no purchase in progress the
    // comparison is false.
    if (_purchaseInProgress == productId) _purchaseInProgress.reset();
}

IAPHelper::PurchaseResultHandler IAPHelper::TakeHandler(const std::string& productId) {
    // Leaves an empty handler behind, so a second take finds nothing to call. A product that never
    // had a handler gets an empty entry, and the result is empty as well.
    return std::exchange(_purchaseHandlers[productId], nullptr);
}

}  // namespace Velmora
