/*
 * Binds the wallet records to the keys of their text form, with one Describe for each type. The
 * containers hand over nested records and lists whole, so a WalletStatusOutput reaches its
 * redeemed cards by way of VoskWallet. Each key is spelled out as a string, so renaming a member
 * leaves the text form alone, while changing a string changes the format.
 */
#include "backend/user/WalletRecords.h"

#include "engine/fields/Fields.h"

namespace VoskClient {

void VoskCardCurrencyConfig::Describe(Engine::Fields& fields) {
    fields.Optional("currency", currency);
    fields.Optional("desc", desc);
}

void VoskCardTypeConfig::Describe(Engine::Fields& fields) {
    fields.Optional("card_type", card_type);
    fields.Optional("desc", desc);
}

void VoskRedeemCardItem::Describe(Engine::Fields& fields) {
    fields.Optional("currency", currency);
    fields.Optional("worth", worth);
    fields.Optional("price", price);
    fields.Optional("card_type", card_type);
}

void VoskWalletCardItem::Describe(Engine::Fields& fields) {
    fields.Optional("currency", currency);
    fields.Optional("worth", worth);
    fields.Optional("card_type", card_type);
    fields.Optional("card_timestamp", card_timestamp);
    fields.Optional("cool_down_remain_time", cool_down_remain_time);
    fields.Optional("status", status);
    fields.Optional("claim_code", claim_code);
}

void VoskWallet::Describe(Engine::Fields& fields) {
    // The count is a field of its own and is not derived from the list.
    fields.Optional("redeemed_card_count", redeemed_card_count);
    fields.Optional("redeemed_card_list", redeemed_card_list);
}

void WalletStatusOutput::Describe(Engine::Fields& fields) {
    fields.Optional("available_currency_list", available_currency_list);
    fields.Optional("available_card_type_list", available_card_type_list);
    fields.Optional("card_list", card_list);
    fields.Optional("wallet", wallet);
}

void RedeemCardOutput::Describe(Engine::Fields& fields) {
    fields.Optional("card_list", card_list);
    fields.Optional("wallet", wallet);
    // Has the type that VoskUserInfoCache takes in ReloadUser and UpdateCoinsInfo.
    fields.Optional("user", user);
}

}  // namespace VoskClient
