/*
 * Plain data for the coin-to-card wallet: what can be redeemed, and what the user has redeemed so
 * far. WalletStatusOutput carries the full picture with the available currencies and card types,
 * while RedeemCardOutput carries the card list and wallet again, plus a user that may be absent.
 * Numbers start at zero and texts and lists start empty, so a fresh record is an empty wallet.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/user/VoskUser.h"

namespace VoskClient {

struct VoskCardCurrencyConfig {
    std::string currency;
    std::string desc;

    void Describe(Engine::Fields& fields);
};

struct VoskCardTypeConfig {
    std::string card_type;
    std::string desc;

    void Describe(Engine::Fields& fields);
};

/// A card that can be had for coins.
struct VoskRedeemCardItem {
    std::string currency;
    std::string worth;
    double price = 0;
    std::string card_type;

    void Describe(Engine::Fields& fields);
};

/// A card that the user has redeemed. Its time stamp identifies it.
struct VoskWalletCardItem {
    std::string currency;
    std::string worth;
    std::string card_type;
    int card_timestamp = 0;
    int cool_down_remain_time = 0;
    std::string status;
    std::string claim_code;

    void Describe(Engine::Fields& fields);
};

struct VoskWallet {
    int redeemed_card_count = 0;
    std::vector<VoskWalletCardItem> redeemed_card_list;

    void Describe(Engine::Fields& fields);
};

struct WalletStatusOutput {
    // Unlike in the other lists, an entry here can be absent, so check each one before reading it.
    std::vector<std::optional<VoskCardCurrencyConfig>> available_currency_list;
    std::vector<VoskCardTypeConfig> available_card_type_list;
    std::vector<VoskRedeemCardItem> card_list;
    VoskWallet wallet;

    void Describe(Engine::Fields& fields);
};

struct RedeemCardOutput {
    std::vector<VoskRedeemCardItem> card_list;
    VoskWallet wallet;
    std::optional<VoskUser> user;

    void Describe(Engine::Fields& fields);
};

}  // namespace VoskClient
