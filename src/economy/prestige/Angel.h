#pragma once

#include "engine/core/Event.h"
#include "foundation/numbers/BigNumber.h"

namespace Velmora {

/// A number of officers and the factor that they put on all revenue.
struct AngelBonusInfo {
    BigNumber AngelAmount;
    BigNumber BonusProfit;
};

/// Prestige: all the cash ever earned buys off prison officers ("angels"), who raise revenue, pay for upgrades and
/// managers, and in the end let the player escape.
class Angel {
public:
    static constexpr double ProfitPerAngel = 0.07;
    /// The share of the owned officers from which a price counts as high.
    static constexpr double HighAngelPrice = 0.01;
    static constexpr float ProfitOfGiftAngel = 0.2f;
    static constexpr int NotResetToClaimRequireDiamondAmount = 150;
    /// The lifetime cash at which the claim formula changes, and the officers that it has earned by then.
    static constexpr BigNumber BreakpointCashAmount{400, 3};
    static constexpr double BreakpointAngelAmount = 502;
    static constexpr BigNumber RequirementAngelAmountOfEscape{2.5, 1};
    static constexpr double EscapeProfit = 3.0;
    /// A claim that leaves the player with fewer officers is not perfect.
    static constexpr BigNumber NeedNotifyAngelAmount{100};

    /// What a claim would bring now.
    struct AngelClaimInfo {
        BigNumber WillClaimAngelAmount;
        bool CanClaim = false;
        /// It is the first, or it at least doubles the officers.
        bool IsPerfectClaim = false;
    };

    Angel();

    /// Carries whether the claim resets the businesses.
    Engine::Event<bool> OnClaimed;
    Engine::Event<> OnClaimUnlocked;
    /// Carries CanEscape.
    Engine::Event<bool> OnEscapeStateUpdate;
    Engine::Event<> OnEscaped;

    bool IsClaimAngelUnlocked() const;
    int ClaimTimes() const;
    bool HasClaimed() const { return ClaimTimes() > 0; }

    BigNumber WillClaimAngelAmount() const;
    AngelClaimInfo GetAngelClaimInfo() const;
    /// Gives the number of officers claimed.
    BigNumber Claim(bool reset);
    /// Pays the diamonds for a claim without a reset; false when the player has too few.
    bool GetNotToResetChance();
    static BigNumber GiftAngelAmount(const BigNumber& claimedAngelAmount);
    /// Grants the gift that goes with a claim of this size.
    void GetGiftAngel(const BigNumber& willClaimAngelAmount);

    /// No officers and a factor of 1 before the first claim.
    AngelBonusInfo AlreadyGotAngelBonus() const;
    BigNumber CurrentAngelBonusProfit() const { return AlreadyGotAngelBonus().BonusProfit; }
    BigNumber AfterClaimAngelProfit() const;
    double PerAngelProfit() const;

    bool CanAfford(const BigNumber& requireAngelAmount) const;
    /// They come back with the next claim that resets.
    void SpendAngel(const BigNumber& requireAngelAmount);
    bool IsHighAngelPrice(const BigNumber& requireAngelAmount) const;

    bool CanEscape() const { return _canEscape; }
    /// The term that the escape adds to the revenue boost; 0 before it.
    double EscapeBonusProfit() const;
    /// False unless CanEscape.
    bool Escape();

private:
    BigNumber ProfitOf(BigNumber angelAmount) const;
    void RefreshEscapeState();

    bool _canEscape = false;
    Engine::Subscription _claimUnlock;
};

}  // namespace Velmora
