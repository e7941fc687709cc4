#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Velmora {
enum class CreatorType;
}

namespace VoskClient {

/// A record that only turns something on or off.
struct VoskSingleSwitcher {
    bool enable = false;

    void Describe(Engine::Fields& fields);
};

using InstantCashConfig = VoskSingleSwitcher;
using DiscountConfig = VoskSingleSwitcher;
using FreeBonusConfig = VoskSingleSwitcher;
using QuestionConfig = VoskSingleSwitcher;
using BubbleConfig = VoskSingleSwitcher;

struct TimeSkipConsumable {
    /// The most days whose seconds an int still counts.
    static constexpr int MaxSkipDays = std::numeric_limits<int>::max() / 86'400;

    int skip_days = 0;
    int need_coins = 0;

    /// Whether it can be sold: a price, and a skip of 1 to MaxSkipDays days.
    bool IsSound() const;
    void Describe(Engine::Fields& fields);
};

struct IncomeBoostConsumable {
    int boost = 0;
    int need_coins = 0;

    /// Whether it can be sold: a price, and a boost above 0.
    bool IsSound() const;
    void Describe(Engine::Fields& fields);
};

/// A pack of diamonds.
struct CoinIAP {
    std::string product_id;
    int reward_coins = 0;
    double price = 0;  ///< In US dollars.

    /// Whether it can be sold: a product, diamonds and a price.
    bool IsSound() const;
    void Describe(Engine::Fields& fields);
};

struct GoldTicketsConsumable {
    int need_coins = 0;
    int reward_tickets = 0;

    /// Whether it can be sold: a price, and tickets.
    bool IsSound() const;
    void Describe(Engine::Fields& fields);
};

struct CashExpressConsumable {
    int need_coins = 0;
    int reward_express_times = 0;

    /// Whether it can be sold: a price, and uses.
    bool IsSound() const;
    void Describe(Engine::Fields& fields);
};

/// What the store sells and which offers appear. Whatever the backend leaves out is off, and so is an offer that is not
/// sound: a price or a reward of 0 or less, a skip of more than MaxSkipDays, a gem pack of no product or of the product
/// of an earlier pack.
struct VoskBonusConfig {
    // The nested records provide their constructors: clang holds an implicit one unusable until VoskBonusConfig is
    // complete, and so finds no way to fill a std::optional of them.
    struct EffectRequirementConfig {
        EffectRequirementConfig() {}

        int level = 0;

        void Describe(Engine::Fields& fields);
    };

    struct LikeBonusConfig {
        LikeBonusConfig() {}

        bool enable = false;
        int reward = 0;
        std::optional<EffectRequirementConfig> effect_requirement;
        std::string title;
        std::string message;

        void Describe(Engine::Fields& fields);
    };

    std::optional<LikeBonusConfig> like_bonus;
    std::vector<TimeSkipConsumable> time_skip;
    std::vector<IncomeBoostConsumable> income_boost;
    std::vector<CoinIAP> buy_coins;
    std::optional<GoldTicketsConsumable> gold_tickets;
    InstantCashConfig instant_cash;
    DiscountConfig discount;
    std::optional<CashExpressConsumable> cash_express;
    FreeBonusConfig free_bonus;
    QuestionConfig question;
    BubbleConfig bubble;

    /// True for a kind that has no switch.
    bool IsCreatorEnable(Velmora::CreatorType creatorType) const;

    /// Leaves out every offer that is not sound, as if the backend had not sent it, and describes each one it left out.
    std::vector<std::string> LeaveOutUnsoundOffers();

    void Describe(Engine::Fields& fields);
};

}  // namespace VoskClient
