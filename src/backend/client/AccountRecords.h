#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/config/VoskRemoteConfig.h"
#include "backend/network/VoskAPI.h"
#include "backend/user/VoskUser.h"

// What the backend answers about the user, the time, purchases and coins.

namespace VoskClient {

struct SyncTimeAPIOutput {
    /// The server's time in Unix milliseconds. An answer without a usable one does not parse.
    std::int64_t utc_time = 0;

    void Describe(Engine::Fields& fields);
};

struct LoginAPOutput : SyncTimeAPIOutput {
    std::optional<VoskUser> user;
    std::optional<VoskRemoteConfig> remote_config;

    void Describe(Engine::Fields& fields);
};

using AppflyerAPOutput = VoskUnityNetwork::VoskAPIOutput;

struct UpdateCurrentUserAPIOutput {
    std::optional<VoskUser> user;

    void Describe(Engine::Fields& fields);
};

/// A purchase, as the caller describes it. What is absent is sent as null.
struct VoskIAPProductInfo {
    std::optional<std::string> sku;
    std::optional<std::string> productId;
    std::optional<std::string> transactionId;
    std::optional<std::string> price;
    std::optional<std::string> base64Receipt;
    std::optional<std::string> packageName;
    std::optional<std::string> purchaseToken;

    /// Holds the receipt: keep it out of the log.
    std::string ToString() const;
};

struct VoskShopPurchasedItem {
    std::string property_id;
    std::string apply_type;
    std::string desc;
    std::int64_t remain_time = 0;
    std::int64_t expired_timestamp = 0;

    void Describe(Engine::Fields& fields);
};

struct VoskShopPurchaseAPIOutput {
    std::optional<VoskUser> user;
    std::vector<VoskShopPurchasedItem> user_package;

    void Describe(Engine::Fields& fields);
};

struct DeductCoinsOutput {
    std::optional<VoskUser> user;
    int error_code = 0;
    std::string error_msg;

    void Describe(Engine::Fields& fields);
};

struct VideoBonusOutput : DeductCoinsOutput {
    int reward = 0;

    void Describe(Engine::Fields& fields);
};

}  // namespace VoskClient
