/*
 * Announces a granted reward and keeps its amount out of the counters until the player confirms.
 * OnInit shows the picture and text and sets up the offset; the tap runs the callback, clears the
 * offsets, starts the flight and closes. OnRecycle clears the offset by its id, so it also goes
 * when the dialog is recycled without a tap. Boosts use the loot offsets and the rest the currency
 * offsets, and _offsetGroupId has a meaning only in the service that gave it out.
 */
#include "dialogs/rewards/UIRewardDisplayDialog.h"

#include <utility>

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "guide/GuideService.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootOffsetService.h"
#include "ui/loot/LootType.h"
#include "ui/loot/LootUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<UIRewardDisplayDialog> registered;

constexpr std::string_view DiamondFormat = "<sprite=3><voffset=.05em>  x{0}";
constexpr std::string_view GoldTicketFormat = "<space=0.3em><voffset=.05em><sprite=5></voffset><space=0.1em>x{0}";
constexpr std::string_view CashExpressFormat =
    "<voffset=-0.09em><sprite=8></voffset><voffset=-0.09em><space=0.3em>x{0}</voffset>";

constexpr Engine::Vec2 StageCentre{0, 0};

}  // namespace

void UIRewardDisplayDialog::Show(RewardType rewardType, int count, std::function<void()> callback) {
    UIManager::Instance().ShowDialogSync<UIRewardDisplayDialog>(DialogID::DialogID_UIRewardDisplayDialog,
                                                                {rewardType, count, std::move(callback)});
}

// The sprites grow in steps, far more slowly than the amount: 19 gives 3, 20 gives 6, 100 gives
// 12, and 2500 or more gives 24. A count of zero or less also gives 3.
int UIRewardDisplayDialog::CoinCountToLootCount(int count) {
    if (count < 20) return 3;
    if (count < 100) return 6;
    return count < 2500 ? 12 : 24;
}

void UIRewardDisplayDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("confirmBtn", _confirmBtn);
    fields.Required("icon", _icon);
    fields.Required("rewardText", _rewardText);
    fields.Required("rewardIcons", _rewardIcons);
}

void UIRewardDisplayDialog::OnInit() {
    // The enum's value is the index, so the list has to follow the order of RewardType; with too
    // short a list, at throws.
    _icon->SetSprite(_rewardIcons.at(static_cast<size_t>(Data().rewardType)));
    // Takes the size of the sprite just set, so it has to come second.
    _icon->SetNativeSize();
    _rewardText->SetText(RewardDesc());
    _confirmBtn->onClick.Subscribe(*this, [this] { OnClickClose(); });
    AddRewardOffset();
}

void UIRewardDisplayDialog::AddRewardOffset() {
    const int count = Data().rewardCount;
    if (Data().rewardType == RewardType::CashExpress) {
        _offsetGroupId = LootOffsetService::Instance().AddCurrencyOffset(LootType::CashExpress(), count);
    } else {
        const Currency currency = Data().rewardType == RewardType::GoldTicket ? Currency::GoldTickets : Currency::Coins;
        _offsetGroupId = CurrencyOffsetService::Instance().AddCurrencyOffset(currency, count);
    }
}

void UIRewardDisplayDialog::ClearRewardOffset() {
    // This test has to match the one in AddRewardOffset, or the id would go to the wrong service.
    if (Data().rewardType == RewardType::CashExpress) {
        LootOffsetService::Instance().ClearLootOffset(_offsetGroupId);
    } else {
        CurrencyOffsetService::Instance().ClearCurrencyOffset(_offsetGroupId);
    }
}

std::string UIRewardDisplayDialog::RewardDesc() const {
    if (Data().rewardType == RewardType::GoldTicket) return FormatText(GoldTicketFormat, Data().rewardCount);
    if (Data().rewardType == RewardType::CashExpress) return FormatText(CashExpressFormat, Data().rewardCount);
    return FormatText(DiamondFormat, Data().rewardCount);
}

void UIRewardDisplayDialog::OnClickClose() {
    if (Data().callback) Data().callback();
    CurrencyOffsetService::Instance().ClearAllCurrencyOffset();
    LootOffsetService::Instance().ClearAllLootOffset();
    // Starts after the clearing above, which would otherwise also wipe out any offset that the
    // flight sets up.
    SpawnEffect();
    Close();
}

void UIRewardDisplayDialog::SpawnEffect() const {
    const int count = Data().rewardCount;
    const Engine::SortingLayer layer = Engine::SortingLayer::Dialog;
    if (Data().rewardType == RewardType::GoldTicket) {
        // Tickets pass their own count as the number of sprites; only diamonds go through
        // CoinCountToLootCount.
        LootUtils::PlayGoldTicketAnimation(count, count, StageCentre, layer);
    } else if (Data().rewardType == RewardType::CashExpress) {
        LootUtils::PlayCashExpressAnimation(count, StageCentre, NoOffsetGroup, layer,
                                            [] { GuideService::Instance().TryCheckCashExpressUnlockGuide(); });
    } else {
        LootUtils::PlayDiamondAnimation(CoinCountToLootCount(count), count, StageCentre, layer);
    }
}

}  // namespace Velmora
