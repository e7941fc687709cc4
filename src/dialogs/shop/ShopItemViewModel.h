#pragma once

#include <string>
#include <variant>

#include "backend/config/VoskRemoteConfig.h"
#include "ui/settings/rewards/ShopSetting.h"

namespace Velmora {

/// One offer of the shop: its texts, and what buying it does. A plain value, so it outlasts any view.
class ShopItemViewModel {
public:
    /// In the order of `ShopItemType`.
    using Offer = std::variant<VoskClient::TimeSkipConsumable, VoskClient::CoinIAP, VoskClient::IncomeBoostConsumable>;

    /// `index` is the offer's place in its section.
    ShopItemViewModel(Offer storeItem, int index) : _storeItem(std::move(storeItem)), _index(index) {}

    ShopItemType ItemType() const { return static_cast<ShopItemType>(_storeItem.index()); }
    const Offer& StoreItem() const { return _storeItem; }
    int Index() const { return _index; }

    Engine::Sprite Icon() const;
    std::string Title() const;
    std::string Cost() const;
    bool HasExtraContent() const { return ItemType() == ShopItemType::Coin; }
    std::string ExtraContent() const;
    std::string ClaimQuestion() const;
    std::string ClaimResult() const;

    bool CanAfford() const;
    /// Buys the offer and, but for an income boost, shows what it gave. A gem pack arrives when the store answers.
    void Claim() const;
    /// Reports that the player is asked to confirm it.
    void TrackConfirmationShown() const;

private:
    /// 0 for a gem pack.
    int PriceInDiamonds() const;
    void OnClaimSuccess(bool success) const;
    void Track(std::string_view eventName) const;

    Offer _storeItem;
    int _index;
};

}  // namespace Velmora
