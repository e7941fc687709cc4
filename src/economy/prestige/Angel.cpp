/*
 * Turns lifetime cash into officers, officers into a revenue factor, and enough officers into the
 * right to escape. The saved progress holds the cash, the officers owned, spent and claimed so
 * far, while this object keeps just the cached escape flag and a subscription. A claim pays the
 * difference between what the cash has earned in total and what earlier claims recorded. Claims,
 * gifts and the escape itself change the inputs of the flag, so they end by working it out again
 * and telling the listeners.
 */
#include "economy/prestige/Angel.h"

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/notices/EventBus.h"

namespace Velmora {
namespace {

// Below the breakpoint the officers grow with the fourth root of the lifetime cash, above it with the square root.
constexpr double EarlyCashScale = 1.000000149011622e-10;
// A cash of 4e11 scales to 40, whose fourth root is about 2.515, and 200 times that is about
// 502.97. Its whole part is the 502 from which the later formula goes on.
constexpr double EarlyAngelFactor = 200;
constexpr double LateCashScale = 1.0000002235174413e-15;
constexpr double LateAngelFactor = 150;

/// All the officers that this much lifetime cash has earned, claimed or not.
BigNumber AngelsEarnedBy(BigNumber cash) {
    // The breakpoint itself takes this branch: nothing is left after the subtraction, so the
    // result is exactly BreakpointAngelAmount. Another 1e15 of cash adds about 150 officers.
    if (cash >= Angel::BreakpointCashAmount) {
        cash.Minus(Angel::BreakpointCashAmount);
        return cash.Times(LateCashScale).Sqrt().Times(LateAngelFactor).Add(Angel::BreakpointAngelAmount);
    }
    return cash.Times(EarlyCashScale).Sqrt().Sqrt().Times(EarlyAngelFactor);
}

}  // namespace

// The subscription is made only while claiming is still locked, and the handler drops it at the
// first matching event, so OnClaimUnlocked is raised once at most.
Angel::Angel() {
    if (!IsClaimAngelUnlocked()) {
        _claimUnlock = EventBus::Instance().OnNewEventUnlocked.Subscribe([this](EventType eventType) {
            if (eventType != EventType::CLAIM_UNLOCKED) return;
            _claimUnlock.Reset();
            OnClaimUnlocked.Raise();
        });
    }
    // Nobody can have subscribed yet, so this call matters for setting _canEscape from the save.
    RefreshEscapeState();
}

// Claiming

bool Angel::IsClaimAngelUnlocked() const {
    return Player().FeatureSwitcher.IsClaimAngelUnlocked();
}

int Angel::ClaimTimes() const {
    return Progress().ClaimTimes();
}

// The total is worked out afresh from the lifetime cash, so spending officers does not change what
// is pending. Claim records exactly the amount it paid, so whatever this result leaves out stays
// in the difference for a later claim.
BigNumber Angel::WillClaimAngelAmount() const {
    return AngelsEarnedBy(Progress().HistoryObtainedCash())
        .Minus(Progress().LastClaimedAngelAmount())
        .SmallNumberToInt();
}

Angel::AngelClaimInfo Angel::GetAngelClaimInfo() const {
    const BigNumber pending = WillClaimAngelAmount();
    const BigNumber owned = AlreadyGotAngelBonus().AngelAmount;
    // With 40 owned and 50 pending the claim doubles the officers but ends at 90, short of 100, so
    // it is not worthwhile; 60 owned and 60 pending is.
    const bool isWorthwhile = pending >= owned && owned.Clone().Add(pending) >= NeedNotifyAngelAmount;
    return {.WillClaimAngelAmount = pending,
            .CanClaim = pending.IsPositive(),
            .IsPerfectClaim = !HasClaimed() || isWorthwhile};
}

BigNumber Angel::Claim(bool reset) {
    UserVariedData& progress = Progress();
    // Read once, before LastClaimedAngelAmount grows, because afterwards the same call would no
    // longer give this amount.
    const BigNumber claimed = WillClaimAngelAmount();
    BigNumber gained = claimed;
    // A reset hands back the spent officers. With 100 pending and 30 spent the player gains 130,
    // but just the 100 are recorded as claimed and returned, since the 30 are not newly earned.
    if (reset) {
        gained.Add(progress.SpendAngelAmount());
        progress.SpendAngelAmount = BigNumber();
    }

    // Counted first, because whoever hears of the new officers works out the revenue with them.
    progress.LastClaimedAngelAmount.Edit().Add(claimed);
    progress.ClaimTimes += 1;
    Player().AddAngel(gained);

    // OnClaimed goes out before the escape state is refreshed; a listener that needs the new state
    // gets it from OnEscapeStateUpdate.
    OnClaimed.Raise(reset);
    RefreshEscapeState();
    EventBus::Instance().OnClaim();
    return claimed;
}

// Takes the payment and nothing more; the claim itself is a separate call to Claim with reset
// false.
bool Angel::GetNotToResetChance() {
    if (!Player().CanAfford(Currency::Coins, NotResetToClaimRequireDiamondAmount)) return false;
    Player().SpendCurrency(Currency::Coins, NotResetToClaimRequireDiamondAmount, "unknown");
    return true;
}

// The float 0.2 widens to a double slightly above 0.2, so 5 officers come to just over 1, not just
// under, before the last step.
BigNumber Angel::GiftAngelAmount(const BigNumber& claimedAngelAmount) {
    return claimedAngelAmount.Clone().Times(static_cast<double>(ProfitOfGiftAngel)).SmallNumberToInt();
}

// The gift is not recorded in LastClaimedAngelAmount here, so it does not reduce what later claims
// pay.
void Angel::GetGiftAngel(const BigNumber& willClaimAngelAmount) {
    Player().AddAngel(GiftAngelAmount(willClaimAngelAmount));
    RefreshEscapeState();
}

// The bonus on revenue

AngelBonusInfo Angel::AlreadyGotAngelBonus() const {
    // AfterClaimAngelProfit adds to the returned amount in place, so a clone is handed out and not
    // the saved number.
    const BigNumber owned = HasClaimed() ? Progress().AlreadyGotAngelAmount().Clone() : BigNumber();
    return {.AngelAmount = owned, .BonusProfit = ProfitOf(owned)};
}

BigNumber Angel::AfterClaimAngelProfit() const {
    return ProfitOf(AlreadyGotAngelBonus().AngelAmount.Add(WillClaimAngelAmount()));
}

// The upgrades raise the rate per officer, not the finished factor: with an upgrade bonus of 0.01,
// 100 officers give 9 instead of 8.
double Angel::PerAngelProfit() const {
    return ProfitPerAngel + BusinessService::Instance().UpgradeableAngelBonus();
}

// The added 1 makes this a factor that leaves revenue unchanged at zero officers; at the base rate
// of 0.07, 150 officers give 11.5.
BigNumber Angel::ProfitOf(BigNumber angelAmount) const {
    return angelAmount.Times(PerAngelProfit()).Add(1);
}

// Spending

bool Angel::CanAfford(const BigNumber& requireAngelAmount) const {
    return Progress().AlreadyGotAngelAmount() >= requireAngelAmount;
}

// The balance is not checked here, so CanAfford has to be asked first.
void Angel::SpendAngel(const BigNumber& requireAngelAmount) {
    Progress().SpendAngelAmount.Edit().Add(requireAngelAmount);
    Player().SpendAngel(requireAngelAmount);
}

bool Angel::IsHighAngelPrice(const BigNumber& requireAngelAmount) const {
    // The share is a float, in which exactly one percent is less than the double 0.01.
    return requireAngelAmount.Divide01(Progress().AlreadyGotAngelAmount()) >= static_cast<float>(HighAngelPrice);
}

// The escape

double Angel::EscapeBonusProfit() const {
    return Progress().HasEscaped() ? EscapeProfit : 0;
}

bool Angel::Escape() {
    if (!_canEscape) return false;
    // Set before the refresh, which reads it and turns _canEscape off, so a second call returns
    // false.
    Progress().HasEscaped = true;
    RefreshEscapeState();
    OnEscaped.Raise();
    return true;
}

void Angel::RefreshEscapeState() {
    // The count comes through AlreadyGotAngelBonus, which is zero before the first claim, so the
    // escape needs a claim as well as the officers. The event is raised even when the flag has not
    // changed.
    _canEscape = !Progress().HasEscaped() && AlreadyGotAngelBonus().AngelAmount >= RequirementAngelAmountOfEscape;
    OnEscapeStateUpdate.Raise(_canEscape);
}

}  // namespace Velmora
