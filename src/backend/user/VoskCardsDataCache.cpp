/*
 * Holds the card configuration and the wallet, which arrive through separate calls. Both loads end
 * by stamping the first currency onto the redeemable cards, so the result is the same whichever
 * comes first. A single redeemed card can be replaced without a new load.
 */
#include "backend/user/VoskCardsDataCache.h"

#include <algorithm>

#include "foundation/numbers/Rounding.h"
#include "foundation/time/TimeUtils.h"
#include "platform/time/Clock.h"

namespace VoskClient {

void VoskCardsDataCache::LoadConfig(std::vector<std::optional<VoskCardCurrencyConfig>> currencies,
                                    std::vector<VoskCardTypeConfig> cardTypes) {
    available_currency_list = std::move(currencies);
    available_card_type_list = std::move(cardTypes);
    UpdateRedeemCardsCurrency();
}

void VoskCardsDataCache::LoadCardsInfo(std::vector<VoskRedeemCardItem> cards, VoskWallet newWallet) {
    redeemCards = std::move(cards);
    wallet = std::move(newWallet);
    const Platform::TimeSpan sinceEpoch = Platform::Use<Platform::Clock>().UtcNow().time_since_epoch();
    dataTimestamp = Velmora::RoundToInt(Velmora::TimeUtils::TotalSeconds(sinceEpoch));
    UpdateRedeemCardsCurrency();
}

void VoskCardsDataCache::UpdateWalletCardCode(const VoskWalletCardItem& card) {
    auto& cards = wallet.redeemed_card_list;
    // The time stamp serves as the card's identity. An unknown one changes nothing, and no card is
    // added.
    const auto found = std::ranges::find(cards, card.card_timestamp, &VoskWalletCardItem::card_timestamp);
    if (found != cards.end()) *found = card;
}

void VoskCardsDataCache::UpdateRedeemCardsCurrency() {
    // Without a usable first currency, the cards keep the one they came with.
    if (available_currency_list.empty() || !available_currency_list.front()) return;
    for (VoskRedeemCardItem& card : redeemCards) card.currency = available_currency_list.front()->currency;
}

}  // namespace VoskClient
