#pragma once

#include "platform/sdk/Store.h"
#include "simulated/Timeline.h"

namespace Engine {
class Fields;
}

namespace Simulated {

/// An app store that charges nothing. It sells the `buy_coins` packs of the local backend's configuration, asks on a
/// sheet, signs its receipts and keeps every purchase in a file until the game confirms it.
class SandboxStore : public Platform::Store {
public:
    /// In the data folder.
    static constexpr char FileName[] = "sandbox_store.json";
    /// From a payment to its delivery.
    static constexpr std::chrono::milliseconds ProcessingTime{300};

    void Initialize(std::vector<ProductDefinition> products, Listener listener) override;
    std::vector<Platform::Product> Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void()> done) override { _timeline.Soon(std::move(done)); }
    bool SignsReceipts() const override { return true; }
    std::vector<Platform::PurchaseReceipt> Validate(const std::string& receipt,
                                                    const std::string& appId) const override;

    /// While this is on, payments wait for approval. Turning it off approves them.
    void SetDeferring(bool deferring);
    size_t UnfinishedCount() const { return _account.unfinished.size(); }

    void Update() { _timeline.Update(); }

private:
    struct Purchase {
        std::string productId;
        std::string transactionId;
        std::string receipt;

        void Describe(Engine::Fields& fields);
    };

    /// What the file holds. The key is made for each data folder, and vouches for nothing outside it.
    struct Account {
        std::string signingKey;
        int purchaseCount = 0;
        std::vector<Purchase> unfinished;

        void Describe(Engine::Fields& fields);
    };

    void Open(const std::vector<ProductDefinition>& products);
    void LoadAccount();
    void SaveAccount(Account account);
    Platform::Product ProductOf(const std::string& productId) const;
    void Pay(const std::string& productId);
    void Deliver(const Purchase& purchase);
    void Fail(const std::string& productId, PurchaseFailure failure);

    Timeline _timeline;
    Listener _listener;
    std::vector<Platform::Product> _products;
    Account _account;
    bool _isDeferring = false;
    std::vector<std::string> _deferred;
};

}  // namespace Simulated
