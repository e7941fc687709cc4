/*
 * Connects one row's models to its view. The constructor looks up the milestone track and the
 * gilding by the business's id, then subscribes to them and to the shared services for buying,
 * currency and gild mode. Handlers hold almost no state of their own: they tell the view which
 * part to refresh, and the view reads the new values back from the models. Each subscription is
 * tied to this object, so Recycle ends them together.
 */
#include "hud/play/BusinessItemLogic.h"

#include "backend/tracking/TrackService.h"
#include "economy/BusinessService.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "economy/prestige/Angel.h"
#include "economy/prestige/Gild.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/records/UserData.h"
#include "hud/play/BusinessItemView.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/services/GildViewService.h"

namespace Velmora {

// The lookups read the member and not the parameter, which has been moved from by then. This
// relies on _business being declared before _breakpoint and _businessGild, since members are
// initialised in the order of their declaration.
BusinessItemLogic::BusinessItemLogic(std::shared_ptr<Business> business, BusinessItemView& view)
    : _business(std::move(business)),
      _view(view),
      _breakpoint(BusinessService::Instance().FindBreakpointById(_business->BusinessId())),
      _businessGild(BusinessService::Instance().GetGild().FindBusinessGildById(_business->BusinessId())) {
    FollowBusiness();
    FollowGild();
    FollowBuying();
}

void BusinessItemLogic::FollowBusiness() {
    // Only marks the text as out of date. The row rewrites it in its next GameUpdate, so several
    // changes within a frame cost one new text.
    const auto revenueChanged = [this](Business&) { _view.MarkRevenueDirty(); };
    _business->OnBusinessBuilt.Subscribe(*this, [this](Business&) { OnBusinessBuilt(); });
    _business->OnProductionCompleted.Subscribe(*this, [this](Business&) { OnProductionCompleted(); });
    _business->OnCustomersAdded.Subscribe(*this, [this](Business&, int) { OnCustomersAdded(); });
    _business->OnFundamentalRevenueUpdate.Subscribe(*this, revenueChanged);
    _business->OnAutoCollectUnlocked.Subscribe(*this, [this](Business&) { OnAutoCollectUnlocked(); });
    _business->OnCanShowCashPerSecUnlocked.Subscribe(*this, revenueChanged);
}

void BusinessItemLogic::FollowGild() {
    Gild& gild = BusinessService::Instance().GetGild();
    // Raised for whichever business was gilded, so each row compares ids and only the matching one
    // plays its upgrade.
    gild.OnSpecificBusinessGildUpgrade.Subscribe(*this, [this](BusinessGild& gilded) {
        if (gilded.BusinessId() == _business->BusinessId()) _view.GildUpgrade();
    });
    gild.OnGildAllBusinesses.Subscribe(*this, [this] { _view.RefreshGildBonusDisplay(); });
    gild.OnAllBusinessesGildUpgrade.Subscribe(*this, [this] { _view.RefreshGildBonusDisplay(); });
    // The gild button is refreshed on a change of the offset as well as of the tickets themselves.
    // Other currencies do not concern it.
    CurrencyOffsetService::Instance().onCurrencyOffsetChanged.Subscribe(*this, [this](Currency currency, bool) {
        if (currency == Currency::GoldTickets) _view.RefreshGildBtn();
    });
    Player().OnGoldTicketsChanged.Subscribe(*this, [this](int) { _view.RefreshGildBtn(); });
    GildViewService::Instance().OnGildStateChange.Subscribe(*this, [this](bool on) { SwitchView(on); });
}

void BusinessItemLogic::FollowBuying() {
    MultiBuyService::Instance().OnMultiBuyStateChanged.Subscribe(*this, [this] { _view.RefreshBusinessCost(); });
    // A business without milestones has no track to follow.
    if (!_breakpoint) return;
    // Reaching a milestone cancels a held buy button, so one long press does not run on past it.
    _breakpoint->OnBreakpointReached.Subscribe(
        *this, [this](Breakpoint&, const BreakpointConfig&) { _view.CancelExpandLongPress(); });
}

// The unlocked view is loaded before the mode is applied, the same order as in the view's Setup. A
// row built while gild mode is on thus goes straight to its gild look.
void BusinessItemLogic::OnBusinessBuilt() {
    _view.LoadUnlockView(true);
    SwitchView(GildViewService::Instance().GildStateOn());
    _view.RefreshProductionState();
    // Once angels have been claimed, building a business no longer counts as a first unlock and is
    // not logged.
    if (BusinessService::Instance().GetAngel().HasClaimed()) return;
    TrackService::Instance().LogEvent("first_unlock_business", TrackHelper::CommonEventKey,
                                      FormatText("business_{0}", _business->BusinessId()));
}

void BusinessItemLogic::OnProductionCompleted() {
    _view.RefreshProductionState();
    Player().CurrentUserVariedData().UiDisplayer.GuideDisplayerData.BusinessProduction(_business->BusinessId());
}

void BusinessItemLogic::OnCustomersAdded() {
    _view.RefreshIndustryCountView();
    _view.PlayProgressLevelUpAnim();
}

// Automatic collection changes both the revenue text and the start button, which an automatic
// business does not offer.
void BusinessItemLogic::OnAutoCollectUnlocked() {
    _view.MarkRevenueDirty();
    _view.RefreshProductionState();
}

// Shared by the mode's own event and by OnBusinessBuilt, so both choose the look in the same way.
void BusinessItemLogic::SwitchView(bool gildStateOn) {
    if (gildStateOn) {
        _view.SwitchToGildView();
    } else {
        _view.SwitchNormalView();
    }
}

}  // namespace Velmora
