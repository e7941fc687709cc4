#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "foundation/records/Currency.h"
#include "foundation/records/Switches.h"
#include "foundation/records/UserVariedData.h"
#include "foundation/tables/EventTheme.h"

namespace Velmora {

/// The root of the save, and the one road for every change of a balance.
///
/// Spending does not test the balance, so ask CanAfford first: cash and officers stop at 0, but a count goes negative.
/// A `reason` documents the call and is not recorded.
class UserData : public GsonObject {
public:
    using Currency = Velmora::Currency;
    using EventTheme = Velmora::EventTheme;
    enum class Content { Permanent = 0, TimeLimitedEvent = 1 };

    UserVariedData EventUserData;
    UserVariedData PermanentUserData;
    /// Unix milliseconds of the last save.
    Property<std::int64_t> LastStoreTimestamp;
    Velmora::SettingSwicher SettingSwicher;
    Velmora::FeatureSwitcher FeatureSwitcher;
    /// The diamonds.
    Property<int> Coins;
    Property<int> CashExpressTimes;
    Velmora::CheckInData CheckInData;
    /// The version of the last launch.
    Property<std::string> AppVersion;
    Velmora::AchievementData AchievementData;
    Property<int> LaunchTimes;

    // These carry the new balance.
    Engine::Event<int> OnCoinsChanged;
    Engine::Event<int> OnGoldTicketsChanged;
    Engine::Event<int> OnCashExpressTimesChanged;
    Engine::Event<const BigNumber&> OnCashChanged;
    /// Carries all the cash ever earned.
    Engine::Event<const BigNumber&> OnCashObtained;
    /// Carries the amount added or spent, not the new balance.
    Engine::Event<const BigNumber&> OnAngelChanged;
    Engine::Event<> OnAscensionStarted;
    Engine::Event<> OnAscensionFinished;
    Engine::Event<> OnContentChanged;

    /// Not saved: every run starts in the permanent content.
    Content ContentMode() const { return _contentMode; }
    void SetContentMode(Content mode) { _contentMode = mode; }
    EventTheme CurrentContentTheme() const;
    UserVariedData& CurrentUserVariedData();
    const UserVariedData& CurrentUserVariedData() const;

    // An amount of the wrong kind for its currency throws std::bad_variant_access and changes nothing.
    void AddCurrency(Currency currency, const CurrencyAmount& amount, std::string_view reason = {});
    void SpendCurrency(Currency currency, const CurrencyAmount& amount, std::string_view reason = {});
    /// What is still flying to the HUD as loot does not count.
    bool CanAfford(Currency currency, const CurrencyAmount& amount) const;

    void AddCash(BigNumber amount, std::string_view reason = {});
    void SpendCash(BigNumber amount, std::string_view reason = {});
    void AddCoins(int amount, std::string_view reason = {});
    void SpendCoins(int amount, std::string_view reason = {});
    void AddGoldTickets(int amount, std::string_view reason = {});
    void SpendGoldTickets(int amount, std::string_view reason = {});
    void AddAngel(BigNumber angelAmount);
    void SpendAngel(BigNumber angelAmount);
    void AddCashExpressTimes(int addTimes);
    void SpendCashExpressTimes(int spendTimes);
    bool HasEnoughCashExpressTimes(int times) const { return CashExpressTimes() >= times; }

    /// The prestige reset, of the current content and of the businesses that run on it.
    void ResetOnAscension();

    void Describe(Engine::Fields& fields);

private:
    Content _contentMode = Content::Permanent;
};

/// The player's state, which GameManager owns. Throws std::logic_error until the save is loaded.
UserData& Player();

}  // namespace Velmora
