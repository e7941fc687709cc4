/*
 * Carries out changes of the balances and tells listeners about them. AddCurrency and
 * SpendCurrency take the number out of the variant and pass it to the method for that currency,
 * which updates the record first and raises its event after. Cash, tickets and officers belong to
 * the content chosen by the content mode; diamonds and Cash Express times are held once for both.
 * A prestige reset runs between a start and a finish event.
 */
#include "foundation/records/UserData.h"

#include "economy/BusinessService.h"
#include "foundation/save/SaveCodecs.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Velmora {

EventTheme UserData::CurrentContentTheme() const {
    return _contentMode == Content::Permanent ? EventTheme::MainMap : EventTheme::Donut;
}

// Refers into this object, so edits land in the save data. A reference obtained before
// SetContentMode still points at the earlier content.
UserVariedData& UserData::CurrentUserVariedData() {
    return _contentMode == Content::TimeLimitedEvent ? EventUserData : PermanentUserData;
}

const UserVariedData& UserData::CurrentUserVariedData() const {
    return _contentMode == Content::TimeLimitedEvent ? EventUserData : PermanentUserData;
}

void UserData::AddCurrency(Currency currency, const CurrencyAmount& amount, std::string_view reason) {
    switch (currency) {
        case Currency::Cash:
            return AddCash(std::get<BigNumber>(amount), reason);
        case Currency::Coins:
            return AddCoins(std::get<int>(amount), reason);
        case Currency::GoldTickets:
            return AddGoldTickets(std::get<int>(amount), reason);
    }
}

void UserData::SpendCurrency(Currency currency, const CurrencyAmount& amount, std::string_view reason) {
    switch (currency) {
        case Currency::Cash:
            return SpendCash(std::get<BigNumber>(amount), reason);
        case Currency::Coins:
            return SpendCoins(std::get<int>(amount), reason);
        case Currency::GoldTickets:
            return SpendGoldTickets(std::get<int>(amount), reason);
    }
}

bool UserData::CanAfford(Currency currency, const CurrencyAmount& amount) const {
    const CurrencyOffsetService& offsets = CurrencyOffsetService::Instance();
    switch (currency) {
        case Currency::Cash:
            return offsets.DisplayedCash(*this) >= std::get<BigNumber>(amount);
        case Currency::Coins:
            return offsets.DisplayedCoins(*this) >= std::get<int>(amount);
        case Currency::GoldTickets:
            return offsets.DisplayedGoldTickets(*this) >= std::get<int>(amount);
    }
    return false;
}

void UserData::AddCash(BigNumber amount, std::string_view) {
    UserVariedData& content = CurrentUserVariedData();
    content.Cash.Edit().Add(amount);
    // Spending leaves this total alone: from zero, adding 100 and then spending 40 gives 60 in
    // cash and 100 here.
    content.HistoryObtainedCash.Edit().Add(amount);
    // Both totals are up to date before either event, so a listener of one can read the other.
    OnCashChanged.Raise(content.Cash());
    OnCashObtained.Raise(content.HistoryObtainedCash());
}

void UserData::SpendCash(BigNumber amount, std::string_view) {
    UserVariedData& content = CurrentUserVariedData();
    content.Cash.Edit().Minus(amount);
    OnCashChanged.Raise(content.Cash());
}

void UserData::AddCoins(int amount, std::string_view) {
    Coins += amount;
    OnCoinsChanged.Raise(Coins());
}

void UserData::SpendCoins(int amount, std::string_view) {
    Coins -= amount;
    OnCoinsChanged.Raise(Coins());
}

void UserData::AddGoldTickets(int amount, std::string_view) {
    CurrentUserVariedData().GoldTickets += amount;
    OnGoldTicketsChanged.Raise(CurrentUserVariedData().GoldTickets());
}

void UserData::SpendGoldTickets(int amount, std::string_view) {
    CurrentUserVariedData().GoldTickets -= amount;
    OnGoldTicketsChanged.Raise(CurrentUserVariedData().GoldTickets());
}

void UserData::AddAngel(BigNumber angelAmount) {
    CurrentUserVariedData().AlreadyGotAngelAmount.Edit().Add(angelAmount);
    OnAngelChanged.Raise(angelAmount);
}

void UserData::SpendAngel(BigNumber angelAmount) {
    CurrentUserVariedData().AlreadyGotAngelAmount.Edit().Minus(angelAmount);
    // Carries 10 for a spend of 10, just as AddAngel does for a gain of 10. A listener that needs
    // the direction or the balance has to read AlreadyGotAngelAmount.
    OnAngelChanged.Raise(angelAmount);
}

void UserData::AddCashExpressTimes(int addTimes) {
    CashExpressTimes += addTimes;
    OnCashExpressTimesChanged.Raise(CashExpressTimes());
}

void UserData::SpendCashExpressTimes(int spendTimes) {
    CashExpressTimes -= spendTimes;
    OnCashExpressTimesChanged.Raise(CashExpressTimes());
}

void UserData::ResetOnAscension() {
    // Raised while the old cash and levels are still in place, the last chance to read them.
    OnAscensionStarted.Raise();
    CurrentUserVariedData().ResetOnAscension();
    BusinessService::Instance().ResetOnAscension();
    // Raised once the records and the service are both reset. The record reset raises no
    // OnCashChanged, so a cash display can refresh here.
    OnAscensionFinished.Raise();
}

void UserData::Describe(Engine::Fields& fields) {
    // Both contents are described whichever one is active, so the other's progress is kept too.
    fields.Optional("EventUserData", EventUserData);
    fields.Optional("PermanentUserData", PermanentUserData);
    fields.Optional("LastStoreTimestamp", LastStoreTimestamp);
    fields.Optional("SettingSwicher", SettingSwicher);
    fields.Optional("FeatureSwitcher", FeatureSwitcher);
    fields.Optional("Coins", Coins);
    fields.Optional("CashExpressTimes", CashExpressTimes);
    fields.Optional("CheckInData", CheckInData);
    fields.Optional("AppVersion", AppVersion);
    fields.Optional("AchievementData", AchievementData);
    fields.Optional("LaunchTimes", LaunchTimes);
}

}  // namespace Velmora
