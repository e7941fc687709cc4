/*
 * Shows a count of cash express boosts and uses one on a tap. Visibility follows the unlock flag
 * through RefreshActive, while changes of the count or of the loot offset update the number
 * through Refresh. A tap reads the count from CashExpress, not from the label, and opens a dialog,
 * uses a boost or shows a bubble. Initialized registers the button as a loot target, and OnRecycle
 * removes it.
 */
#include "hud/side/shortcuts/CashExpressButton.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/rewards/UITimeSkipRewardDialog.h"
#include "economy/BusinessService.h"
#include "economy/notices/EventBus.h"
#include "economy/rewards/CashExpress.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/records/UserData.h"
#include "hud/side/shortcuts/CashExpressNotifiBubble.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/LootHudManager.h"
#include "ui/loot/LootOffsetService.h"
#include "ui/loot/LootType.h"

namespace Velmora {
namespace {

const Engine::Registered<CashExpressButton> registered;

void UseBoost(CashExpress& express) {
    // The event describes the player as they were before the use.
    KorbBehaviorEventModelExtension used = KorbEventTrackHelper::Get("use_cash_express");
    used.CashExpressNum(express.CashExpressTimes());

    const std::optional<RewardItem> reward = express.ClaimBonus();
    // A claim without a reward shows no dialog and leaves the prepared event unsent.
    if (!reward) return;
    UITimeSkipRewardDialog::Show(CashExpress::RewardCashTimeInHours, reward->CashAmount());
    used.Send();
}

}  // namespace

void CashExpressButton::Describe(Engine::Fields& fields) {
    StaySideButton::Describe(fields);
    fields.Required("lootTarget", _lootTarget);
    fields.Required("timesLabel", _timesLabel);
    fields.Required("bubble", _bubble);
}

void CashExpressButton::Initialized() {
    StaySideButton::Initialized();
    // The base class has just shown the button, so a locked one must be hidden again here.
    RefreshActive();
    LootHudManager::Instance().AddLootTarget(LootType::CashExpress(), GetObject());
}

void CashExpressButton::RegisterEvents() {
    EventBus::Instance().OnNewEventUnlocked.Subscribe(*this, [this](EventType eventType) {
        if (eventType == EventType::CASH_EXPRESS) RefreshActive();
    });
    Player().OnCashExpressTimesChanged.Subscribe(*this, [this](int) { Refresh(); });
    LootOffsetService::Instance().onLootOffsetChanged.Subscribe(*this, [this](const LootType* type, bool) {
        // Loot types are told apart by address, so the event must carry the very object that
        // LootType::CashExpress returns.
        if (type == &LootType::CashExpress()) Refresh();
    });
}

void CashExpressButton::OnRecycle() {
    // Existing may give null, and then there is no target to remove.
    if (auto* lootHud = LootHudManager::Existing()) lootHud->RemoveLootTarget(LootType::CashExpress());
}

void CashExpressButton::Refresh() {
    _timesLabel->SetText(std::to_string(LootOffsetService::Instance().DisplayedCashExpressTimes()));
}

void CashExpressButton::RefreshActive() {
    if (Player().FeatureSwitcher.IsCashExpressUnlocked()) {
        Show();
    } else {
        Hide();
    }
}

void CashExpressButton::OnButtonClicked() {
    CashExpress& express = BusinessService::Instance().GetCashExpress();
    // An empty stock is tested first: with 0 boosts the dialog opens, whatever CanGotReward would
    // say.
    if (express.CashExpressTimes() == 0) {
        UIManager::Instance().ShowDialogSync(DialogID::DialogID_UICashExpressDialog);
    } else if (express.CanGotReward()) {
        UseBoost(express);
    } else {
        _bubble->ShowUp();
        KorbEventTrackHelper::Get("show_cash_express_automate_tips").CashExpressNum(express.CashExpressTimes()).Send();
    }
}

}  // namespace Velmora
