#pragma once

#include <optional>
#include <vector>

#include "backend/user/WalletRecords.h"
#include "engine/core/Singleton.h"

namespace VoskClient {

/// What the backend last said about the user's wallet. Redeemable cards are priced in the first currency.
class VoskCardsDataCache : public Engine::Singleton<VoskCardsDataCache> {
public:
    std::vector<std::optional<VoskCardCurrencyConfig>> available_currency_list;
    std::vector<VoskCardTypeConfig> available_card_type_list;
    std::vector<VoskRedeemCardItem> redeemCards;
    VoskWallet wallet;
    /// Unix seconds of the last LoadCardsInfo.
    int dataTimestamp = 0;

    void LoadConfig(std::vector<std::optional<VoskCardCurrencyConfig>> currencies,
                    std::vector<VoskCardTypeConfig> cardTypes);
    void LoadCardsInfo(std::vector<VoskRedeemCardItem> cards, VoskWallet newWallet);
    /// Replaces the redeemed card of the same time stamp, if there is one.
    void UpdateWalletCardCode(const VoskWalletCardItem& card);

private:
    void UpdateRedeemCardsCurrency();
};

}  // namespace VoskClient
