#include "backend/client/Client.h"
#include "backend/client/Operations.h"
#include "backend/device/VoskDeviceCommonInfoFetcher.h"
#include "backend/user/VoskCardsDataCache.h"
#include "backend/user/VoskUserInfoCache.h"
#include "platform/Cipher.h"
#include "platform/Settings.h"

namespace VoskClient::Client {
namespace {

using namespace Operations;
using Engine::Fields;

constexpr auto UpdateCoins = [](const auto& output) { VoskUserInfoCache::Instance().UpdateCoinsInfo(output.user); };

/// The receipt, sealed to its product and to the sandbox flag.
struct VoskShopReceiptInfo {
    std::optional<std::string> data;
    std::optional<std::string> udid;
    std::string is_sandbox;

    std::string Sec() const {
        const std::string& prefix = Platform::Use<Platform::Settings>().Text("backend.purchase_prefix");
        return Platform::Cipher::Md5Hex(prefix + data.value_or("") + udid.value_or("") + is_sandbox);
    }

    void Describe(Fields& fields) {
        fields.Computed("data", data);
        fields.Computed("udid", udid);
        fields.Computed("is_sandbox", is_sandbox);
        fields.Computed("sec", Sec());
    }
};

}  // namespace

void CommitIAPPurchase(const VoskIAPProductInfo& product, bool isDebugMode,
                       RequestSuccess<VoskShopPurchaseAPIOutput> onSuccess, RequestFail onFail, bool checkOnly) {
    const VoskShopReceiptInfo receipt{product.base64Receipt, product.productId, isDebugMode ? "true" : "false"};
    const auto body = [&](Fields& fields) {
        fields.Computed("purchase_data", receipt);
        fields.Computed("sku", product.sku);
        fields.Computed("purchase_method", "cash");
        fields.Computed("product_id", product.productId);
        fields.Computed("transaction_id", product.transactionId);
        fields.Computed("language", VoskDeviceInfo::VoskDeviceCommonInfoFetcher::LocalLanguageCode());
        fields.Computed("price", product.price);
        fields.Computed("package_name", product.packageName);
        fields.Computed("purchase_token", product.purchaseToken);
    };
    const std::string route = checkOnly ? "/shop/purchase/iap_check_only/" : "/shop/purchase/";
    Post("VoskShopPurchaseAPIOperation", route + UserSegment(), body, After(UpdateCoins, onSuccess), onFail);
}

void DeductCoins(std::int64_t coins, const std::string& reason, RequestSuccess<DeductCoinsOutput> onSuccess,
                 RequestFail onFail) {
    const auto body = [&](Fields& fields) {
        fields.Computed("cost_coins", coins);
        fields.Computed("reason", reason);
    };
    Post("DeductCoinsOperation", "/coins/cost/" + UserSegment(), body, After(UpdateCoins, onSuccess), onFail);
}

void WatchVideoForBonus(int coins, RequestSuccess<VideoBonusOutput> onSuccess, RequestFail onFail) {
    const auto body = [&](Fields& fields) { fields.Computed("game_reward", coins); };
    Post("VideoBonusOperation", "/bonus/video_bonus/" + UserSegment(), body, After(UpdateCoins, onSuccess), onFail);
}

void RefreshRedeemAndWalletCard(RequestSuccess<WalletStatusOutput> onSuccess, RequestFail onFail) {
    const auto loadCards = [](const WalletStatusOutput& output) {
        VoskCardsDataCache::Instance().LoadConfig(output.available_currency_list, output.available_card_type_list);
        VoskCardsDataCache::Instance().LoadCardsInfo(output.card_list, output.wallet);
    };
    const std::string route = "/wallet/refresh_status/" + BareUserSegment();
    Post("WalletStatusOperation", route, nullptr, After(loadCards, onSuccess), onFail);
}

void RedeemCard(const std::string& cardType, const std::string& worth, const std::string& curreny,
                RequestSuccess<RedeemCardOutput> onSuccess, RequestFail onFail) {
    const auto body = [&](Fields& fields) {
        fields.Computed("currency", curreny);
        fields.Computed("worth", worth);
        fields.Computed("card_type", cardType);
    };
    const auto loadCards = [](const RedeemCardOutput& output) {
        UpdateCoins(output);
        VoskCardsDataCache::Instance().LoadCardsInfo(output.card_list, output.wallet);
    };
    Post("RedeemCardOperation", "/wallet/claim_card/" + BareUserSegment(), body, After(loadCards, onSuccess), onFail);
}

void FetchWalletCardCode(int card_timestamp, RequestSuccess<VoskWalletCardItem> onSuccess, RequestFail onFail) {
    const auto body = [&](Fields& fields) { fields.Computed("card_timestamp", card_timestamp); };
    const auto keep = [](const VoskWalletCardItem& card) { VoskCardsDataCache::Instance().UpdateWalletCardCode(card); };
    Post("WalletCardCodeOperation", "/wallet/get_code/" + BareUserSegment(), body, After(keep, onSuccess), onFail);
}

}  // namespace VoskClient::Client
