/*
 * These helpers give offer rows their price text, target name, purchase check, tracking values and
 * sound. They hold no state, so a row passes the currency and price on each call.
 */
#include "dialogs/tabs/OfferRow.h"

#include "foundation/numbers/NumberText.h"
#include "ui/audio/AudioService.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/sound/AudioSetting.h"
#include "ui/settings/tasks/TaskViewSetting.h"

namespace Velmora::OfferRow {
namespace {

// Id 0 names no business here, so TargetName must test for it before it asks the view settings for
// a business name.
constexpr int OfficersId = 0;
constexpr std::string_view CashTag = "<voffset=0.1em><sprite=0></voffset>";
constexpr std::string_view AngelTag = "<voffset=0.09em><sprite=1></voffset>";

}  // namespace

std::string PriceText(CostType currency, const BigNumber& price) {
    return FormatText("{0} {1}", currency == CostType::Cash ? CashTag : AngelTag, price);
}

std::string TargetName(int influenceBusinessId) {
    if (influenceBusinessId == AllBusinessesId) return "All Businesses";
    if (influenceBusinessId == OfficersId) return "Prison Officers";
    return TaskViewSetting::BusinessName(influenceBusinessId);
}

void BuyOrAsk(CostType currency, const BigNumber& price, const std::function<void()>& buy) {
    // A true result ends the call here, because the notification has been given `buy` and running
    // it as well would purchase twice. Cash never asks.
    if (currency == CostType::Angel && DialogUtils::CheckShowAngelHighPriceNotification(price, buy)) return;
    buy();
}

std::string_view PaymentMethod(CostType currency) {
    return currency == CostType::Cash ? "cash" : "officer";
}

float HighPriceShare(CostType currency, const BigNumber& price) {
    return currency == CostType::Angel ? DialogUtils::AngelHighPricePercent(price) : 0;
}

void PlayPurchaseSound() {
    AudioService::Instance().PlayOneShot(ViewSettings().GetAudioSetting().AchieveClip);
}

}  // namespace Velmora::OfferRow
