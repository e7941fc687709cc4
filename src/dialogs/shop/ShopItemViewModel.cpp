/*
 * Turns one offer into the texts of its card and dialogs, and carries out its purchase. The type
 * held in the variant decides each branch, so a new kind of offer needs its own case in the texts,
 * the price and the claim. Time skips and boosts cost diamonds and their result is known at once,
 * while a gem pack is bought for money and reports through a callback. Both ways end in
 * OnClaimSuccess, which plays a sound and, for skips and packs, shows the reward.
 */
#include "dialogs/shop/ShopItemViewModel.h"

#include <array>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/rewards/UIRewardDisplayDialog.h"
#include "dialogs/rewards/UITimeSkipRewardDialog.h"
#include "economy/BusinessService.h"
#include "economy/shop/Shop.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/records/UserData.h"
#include "ui/audio/AudioService.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

using TimeSkip = VoskClient::TimeSkipConsumable;
using Boost = VoskClient::IncomeBoostConsumable;
using GemPack = VoskClient::CoinIAP;
using RewardType = UIRewardDisplayDialog::RewardType;

constexpr int HoursPerDay = 24;
constexpr std::array GemPackTitles{"Fistful of Gems", "Handful of Gems", "Pile of Gems",
                                   "Bag of Gems",     "Barrel of Gems",  "Prison of Gems"};

Shop& TheShop() {
    return BusinessService::Instance().GetShop();
}

}  // namespace

Engine::Sprite ShopItemViewModel::Icon() const {
    return ViewSettings().GetShopSetting().GetShopIconByType(ItemType(), _index);
}

std::string ShopItemViewModel::Title() const {
    if (const auto* skip = std::get_if<TimeSkip>(&_storeItem)) return FormatText("{0}-day Cash", skip->skip_days);
    if (const auto* boost = std::get_if<Boost>(&_storeItem)) return FormatText("Profit x{0}", boost->boost);
    // Packs are named by position: index 0 is "Fistful of Gems" and index 5 is "Prison of Gems".
    // From index 6 on the title is empty.
    return _index < std::ssize(GemPackTitles) ? GemPackTitles.at(_index) : "";
}

std::string ShopItemViewModel::Cost() const {
    if (const auto* pack = std::get_if<GemPack>(&_storeItem)) return FormatText("${0:0.##}", pack->price);
    return FormatText("<voffset=+.05em><size=-2><sprite=3></size></voffset> {0}", PriceInDiamonds());
}

std::string ShopItemViewModel::ExtraContent() const {
    const auto* pack = std::get_if<GemPack>(&_storeItem);
    return pack ? FormatText("x{0}", pack->reward_coins) : "";
}

std::string ShopItemViewModel::ClaimQuestion() const {
    return FormatText("Are you sure you want to buy \n<color=#e75e1f>{0}</color> ?", Title());
}

std::string ShopItemViewModel::ClaimResult() const {
    if (const auto* skip = std::get_if<TimeSkip>(&_storeItem)) {
        return FormatText("You got  <sprite=0> {0}", TheShop().GetSkipConsumableRewardCashAmount(*skip));
    }
    if (const auto* boost = std::get_if<Boost>(&_storeItem))
        return FormatText("You got all profits x{0}", boost->boost);
    // The other two kinds have returned by now, so std::get finds a gem pack.
    return FormatText("You got <size=-6><sprite=3></size> {0}", std::get<GemPack>(_storeItem).reward_coins);
}

bool ShopItemViewModel::CanAfford() const {
    // A gem pack is paid for with money, so the diamond balance isn't consulted for it.
    return ItemType() == ShopItemType::Coin || Player().CanAfford(Currency::Coins, PriceInDiamonds());
}

void ShopItemViewModel::Claim() const {
    if (const auto* skip = std::get_if<TimeSkip>(&_storeItem)) return OnClaimSuccess(TheShop().BuyTimeSkipProp(*skip));
    if (const auto* boost = std::get_if<Boost>(&_storeItem)) {
        return OnClaimSuccess(TheShop().BuyMultipleProfitProp(*boost));
    }
    // The callback holds a copy of the whole item, since this object may be gone by the time the
    // purchase is answered.
    TheShop().PurchaseCoins(std::get<GemPack>(_storeItem),
                            [item = *this](bool success) { item.OnClaimSuccess(success); });
}

void ShopItemViewModel::TrackConfirmationShown() const {
    // A gem pack matches neither line and sends no event, as it has no confirmation of the game's
    // own.
    if (ItemType() == ShopItemType::Bonus) Track("open_page_buy_incomeboost");
    if (ItemType() == ShopItemType::TimeSkip) Track("open_page_buy_skiptime");
}

int ShopItemViewModel::PriceInDiamonds() const {
    if (const auto* skip = std::get_if<TimeSkip>(&_storeItem)) return skip->need_coins;
    if (const auto* boost = std::get_if<Boost>(&_storeItem)) return boost->need_coins;
    return 0;
}

void ShopItemViewModel::OnClaimSuccess(bool success) const {
    // A purchase that didn't go through ends here, without sound, reward or event.
    if (!success) return;
    const AudioSetting& sounds = ViewSettings().GetAudioSetting();
    if (const auto* skip = std::get_if<TimeSkip>(&_storeItem)) {
        // The length is passed in hours: a skip of 2 days gives 2 * 24 = 48.
        UITimeSkipRewardDialog::Show(skip->skip_days * HoursPerDay, TheShop().GetSkipConsumableRewardCashAmount(*skip));
        AudioService::Instance().PlayOneShot(sounds.GetMoney, 1);
        Track("success_buy_skiptime");
    } else if (const auto* pack = std::get_if<GemPack>(&_storeItem)) {
        AudioService::Instance().PlayOneShot(sounds.GetGold, 1);
        // The pack's index is added to the first shop reward, so index 2 gives Coin_Shop_1 + 2.
        // The enumerators must stay consecutive and in the order of the packs.
        const auto kind = static_cast<RewardType>(static_cast<int>(RewardType::Coin_Shop_1) + _index);
        UIRewardDisplayDialog::Show(kind, pack->reward_coins);
    } else {
        // No dialog is opened for a boost; the code that called Claim shows its result.
        AudioService::Instance().PlayOneShot(sounds.AchieveClip, 1);
        Track("success_buy_incomeboost");
    }
}

void ShopItemViewModel::Track(std::string_view eventName) const {
    // The lambda is compiled for each type in the variant, so ShopItem has to accept all three.
    std::visit([eventName](const auto& offer) { KorbEventTrackHelper::Get(eventName).ShopItem(offer).Send(); },
               _storeItem);
}

}  // namespace Velmora
