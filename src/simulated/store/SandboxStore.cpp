/*
 * Plays the part of an app store on a timeline: Initialize schedules Open, which lists the
 * products, loads the account and redelivers what was never confirmed. A purchase goes from the
 * sheet to Pay, which records it in the account file, and then to Deliver; ConfirmPurchase removes
 * it from the file. Listener calls are made from timeline tasks, so Update has to be called for
 * anything to arrive.
 */
#include "simulated/store/SandboxStore.h"

#include <algorithm>

#include "engine/fields/Json.h"
#include "platform/AppInfo.h"
#include "platform/Cipher.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "simulated/store/PurchaseSheet.h"
#include "simulated/store/SandboxReceipts.h"

namespace Simulated {
namespace {

namespace Cipher = Platform::Cipher;
using Platform::Product;

// One entry of the configuration. The fields are optional, and the product id is what ties a pack
// to a product the game asks for.
struct Pack {
    std::string productId;
    int diamonds = 0;
    double price = 0;

    void Describe(Engine::Fields& fields) {
        fields.Optional("product_id", productId);
        fields.Optional("reward_coins", diamonds);
        fields.Optional("price", price);
    }
};

struct Offers {
    std::vector<Pack> packs;

    void Describe(Engine::Fields& fields) { fields.Optional("buy_coins", packs); }
};

// Mirrors just the part of the configuration that the store needs: the packs under bonus_config,
// then buy_coins.
struct Catalogue {
    Offers offers;

    void Describe(Engine::Fields& fields) { fields.Optional("bonus_config", offers); }
};

std::vector<Pack> ReadPacks() {
    const std::string path = Platform::Use<Platform::Settings>().Path("local_backend.remote_config");
    return Engine::FromJson<Catalogue>(Platform::Files::Read(path)).offers.packs;
}

// A definition without a pack of the same id still gets a product, but one not marked as
// available. With a pack of 500 at 4.99, the title is "500 Gems" and the price text "$4.99".
Product Listing(const Platform::Store::ProductDefinition& definition, const std::vector<Pack>& packs) {
    Product product{.id = definition.id, .storeSpecificId = definition.id, .type = definition.type};
    const auto pack = std::ranges::find(packs, definition.id, &Pack::productId);
    if (pack == packs.end()) return product;

    product.availableToPurchase = true;
    product.localizedTitle = fmt::format("{} Gems", pack->diamonds);
    product.localizedDescription = "A pack of gems";
    product.isoCurrencyCode = "USD";
    product.localizedPrice = pack->price;
    product.localizedPriceString = fmt::format("${:.2f}", pack->price);
    return product;
}

std::string AccountPath() {
    return fmt::format("{}/{}", Platform::Use<Platform::AppInfo>().dataFolder, SandboxStore::FileName);
}

}  // namespace

void SandboxStore::Purchase::Describe(Engine::Fields& fields) {
    fields.Required("productId", productId);
    fields.Required("transactionId", transactionId);
    fields.Required("receipt", receipt);
}

void SandboxStore::Account::Describe(Engine::Fields& fields) {
    fields.Required("signingKey", signingKey);
    fields.Required("purchaseCount", purchaseCount);
    fields.Required("unfinished", unfinished);
}

void SandboxStore::Initialize(std::vector<ProductDefinition> products, Listener listener) {
    _listener = std::move(listener);
    // The listener is stored before Open is scheduled, because Open reports its outcome through
    // it. The products are captured by value, as the parameter is gone by then.
    _timeline.Soon([this, products] { Open(products); });
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
    const Product product = ProductOf(productId);
    // Covers both a product with no pack and an id that was never listed, since ProductOf makes up
    // a bare product for the latter.
    if (!product.availableToPurchase) return Fail(productId, {"ProductUnavailable", "not_listed"});

    PurchaseSheet::Open(product, [this, productId](bool confirmed) {
        if (!confirmed) return Fail(productId, {"UserCancelled", "cancelled"});
        if (!_isDeferring) return Pay(productId);
        // A deferred purchase is only an id in memory. Nothing is signed or written to the file
        // until SetDeferring(false) pays for it.
        _deferred.push_back(productId);
        _timeline.Soon([this, productId] { _listener.purchaseDeferred(ProductOf(productId)); });
    });
}

void SandboxStore::ConfirmPurchase(const std::string& transactionId) {
    // Works on a copy, so that a failed write leaves the purchase unfinished in memory as it is in
    // the file. An unknown transaction id removes nothing, but the file is still written.
    Account account = _account;
    std::erase_if(account.unfinished,
                  [&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
    SaveAccount(std::move(account));
}

std::vector<Platform::PurchaseReceipt> SandboxStore::Validate(const std::string& receipt,
                                                              const std::string& appId) const {
    // The public key is derived from the account's own signing key, so receipts signed with
    // another account's key do not pass.
    return {SandboxReceipts::Check(receipt, appId, Cipher::PublicKeyOf(Cipher::DecodeBase64(_account.signingKey)))};
}

void SandboxStore::SetDeferring(bool deferring) {
    _isDeferring = deferring;
    if (deferring) return;
    // The list is emptied before the payments start, so each entry is paid once. A product
    // deferred twice is in the list twice and is paid for twice.
    for (const std::string& productId : std::exchange(_deferred, {})) Pay(productId);
}

void SandboxStore::Open(const std::vector<ProductDefinition>& products) {
    try {
        // Read before the old products are cleared, so a configuration that cannot be read leaves
        // the earlier list in place.
        const std::vector<Pack> packs = ReadPacks();
        _products.clear();
        for (const ProductDefinition& definition : products) _products.push_back(Listing(definition, packs));
        LoadAccount();
    } catch (const std::runtime_error& error) {
        Platform::Log::Warning("The sandbox store cannot open: {}", error.what());
        return _listener.initializeFailed(InitializationFailure::PurchasingUnavailable);
    }
    // An empty list of products ends here too, as none_of is true for it. Unfinished purchases are
    // then not redelivered.
    if (std::ranges::none_of(_products, &Product::availableToPurchase)) {
        return _listener.initializeFailed(InitializationFailure::NoProductsAvailable);
    }

    _listener.initialized();
    // Follows the initialized call, so the game hears that the store is open before old purchases
    // arrive. Each task holds its own copy, because confirming one purchase replaces the list that
    // the others came from.
    for (const Purchase& purchase : _account.unfinished) _timeline.Soon([this, purchase] { Deliver(purchase); });
}

void SandboxStore::LoadAccount() {
    // A new key comes first and stays if there is no file or its fields cannot be read. It reaches
    // the disk with the next SaveAccount.
    _account = {.signingKey = Cipher::EncodeBase64(Cipher::NewPrivateKey())};
    if (!Platform::Files::Exists(AccountPath())) return;
    try {
        _account = Engine::FromJson<Account>(Platform::Files::Read(AccountPath()));
    } catch (const Engine::FieldError& error) {
        Platform::Log::Warning("{} is unreadable, so the sandbox store starts afresh: {}", FileName, error.what());
    }
}

/// When the file cannot be written, it throws and nothing changes.
void SandboxStore::SaveAccount(Account account) {
    // The file is replaced before the member, so memory never gets ahead of what was stored.
    Platform::Files::Replace(AccountPath(), Engine::ToJson(account));
    _account = std::move(account);
}

Product SandboxStore::ProductOf(const std::string& productId) const {
    const auto listed = std::ranges::find(_products, productId, &Product::id);
    return listed == _products.end() ? Product{.id = productId, .storeSpecificId = productId} : *listed;
}

// Records the purchase before delivering it. If the program ends during the processing time, the
// next Open finds it among the unfinished ones and delivers it then.
void SandboxStore::Pay(const std::string& productId) {
    Account account = _account;
    const auto now = std::chrono::floor<std::chrono::seconds>(Platform::Use<Platform::Clock>().UtcNow());
    // The count goes up in the copy, so a payment that fails to save does not use up a number. The
    // third purchase, at second 1700000000, becomes "SANDBOX.1700000000.3"; the count keeps two
    // purchases within one second apart.
    Purchase purchase{productId, fmt::format("SANDBOX.{}.{}", now.time_since_epoch().count(), ++account.purchaseCount)};
    try {
        purchase.receipt =
            SandboxReceipts::Issue(productId, purchase.transactionId, Cipher::DecodeBase64(account.signingKey));
        account.unfinished.push_back(purchase);
        SaveAccount(std::move(account));
    } catch (const std::runtime_error& error) {
        return Fail(productId, {"PaymentDeclined", "not_recorded", error.what()});
    }
    _timeline.After(ProcessingTime, [this, purchase] { Deliver(purchase); });
}

// Works on a copy of the listed product, so the transaction and receipt do not stick to the entry
// in _products.
void SandboxStore::Deliver(const Purchase& purchase) {
    Product product = ProductOf(purchase.productId);
    product.transactionID = purchase.transactionId;
    product.receipt = purchase.receipt;
    _listener.purchased(product);
}

void SandboxStore::Fail(const std::string& productId, PurchaseFailure failure) {
    // Goes through the timeline, so a caller of InitiatePurchase is not called back from inside
    // its own call.
    _timeline.Soon([this, productId, failure] { _listener.purchaseFailed(ProductOf(productId), failure); });
}

}  // namespace Simulated
