#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/MonoSingleton.h"
#include "platform/sdk/Store.h"

namespace Velmora {

/// Connects the game to the app store: registers the products, starts purchases and checks their receipts. The store
/// hears that a purchase is complete only once its goods are in the save, so a paid purchase is never lost; one
/// that it delivers a second time is not granted twice.
class IAPHelper : public Engine::MonoSingleton<IAPHelper> {
public:
    struct IapItem {
        std::string ProductId;
        Platform::ProductType ProductType = Platform::ProductType::Consumable;
    };

    using InitializationResultHandler = std::function<void(bool success)>;
    /// On success it has to grant the goods before it returns. The product is null when the purchase was refused.
    using PurchaseResultHandler = std::function<void(bool success, const Platform::Product* product)>;

    /// Comes after the save is loaded, and before it is first written.
    void InitializeIap(const std::vector<IapItem>& items, InitializationResultHandler handler = nullptr);

    /// The handler is called at most once, and only for this product. A purchase that arrives without one (paid in an
    /// earlier run) is granted by the shop.
    void Purchase(const std::string& productId, PurchaseResultHandler handler);

    void RestoreButtonClick();

private:
    void OnInitialized();
    void OnInitializeFailed(Platform::Store::InitializationFailure reason);
    void ProcessPurchase(const Platform::Product& product);
    void OnPurchaseFailed(const Platform::Product& product, const Platform::Store::PurchaseFailure& failure);
    void OnDeferred(const Platform::Product& product);
    void EndProgress(const std::string& productId);
    PurchaseResultHandler TakeHandler(const std::string& productId);

    bool _isInitialized = false;
    /// The product whose purchase is in progress.
    std::optional<std::string> _purchaseInProgress;
    std::map<std::string, PurchaseResultHandler> _purchaseHandlers;
    InitializationResultHandler _initializationHandler;
};

}  // namespace Velmora
