/*
 * Checks how the player's balances change, what listeners hear about it, when the store becomes
 * dirty and what a prestige reset leaves behind. The fixture installs a player without booting the
 * game and gathers the announced values in one list, which shows their order and number as well.
 * Cash and coin events carry the new balance, while the officer event carries the size of the
 * change.
 */
#include <limits>

#include "foundation/records/UserData.h"
#include "foundation/save/DataStore.h"
#include "support/game/GameCodeTest.h"
#include "support/game/SaveWith.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class PlayerState : public Testing::GameCodeTest {
protected:
    UserData& player = Testing::SaveWith().Cash(100).Diamonds(5).InstallWithoutBoot();
    UserVariedData& content = player.PermanentUserData;
    Engine::Tracked listener;
    std::vector<double> heard;
};

TEST_F(PlayerState, CashStopsAtZeroAndOnlyEarningsCountTowardsTheLifetimeTotal) {
    player.OnCashChanged.Subscribe(listener, [&](const BigNumber& cash) { heard.push_back(cash.RevertToDouble()); });
    // The balance is added to itself, so the argument has to keep its value while the balance
    // grows: 100 + 100 = 200.
    player.AddCurrency(Currency::Cash, content.Cash());
    EXPECT_TRUE(player.CanAfford(Currency::Cash, BigNumber(200)));
    EXPECT_FALSE(player.CanAfford(Currency::Cash, BigNumber(200.00005)));
    player.SpendCurrency(Currency::Cash, BigNumber(500));
    EXPECT_THAT(heard, ElementsAre(200, 0));
    // Only the 100 that was added counts; the cash the player began with does not, and spending
    // takes nothing off.
    EXPECT_EQ(content.HistoryObtainedCash().RevertToDouble(), 100);
}

TEST_F(PlayerState, CountsGoNegativeButNeverWrap) {
    constexpr int Most = std::numeric_limits<int>::max();
    player.OnCoinsChanged.Subscribe(listener, [&](int coins) { heard.push_back(coins); });
    // The player starts with 5, so this leaves -3. The first addition gives Most - 3, and the
    // second stops at Most where a plain int would overflow.
    player.SpendCurrency(Currency::Coins, 8);
    player.AddCoins(Most);
    player.AddCoins(Most);
    // Coins need an int amount. The wrong kind throws before anything is announced, so the list
    // below holds three values.
    EXPECT_THROW(player.SpendCurrency(Currency::Coins, BigNumber(1)), std::bad_variant_access);
    EXPECT_THAT(heard, ElementsAre(-3, Most - 3, Most));
}

TEST_F(PlayerState, OfficersAnnounceTheChangeAndBelongToTheCurrentContent) {
    player.OnAngelChanged.Subscribe(listener, [&](const BigNumber& change) { heard.push_back(change.number); });
    player.SetContentMode(UserData::Content::TimeLimitedEvent);
    player.AddAngel(BigNumber(10));
    player.SpendAngel(BigNumber(3));
    // Spending is announced as a plain 3, neither as -3 nor as the 7 that remain.
    EXPECT_THAT(heard, ElementsAre(10, 3));
    EXPECT_EQ(player.EventUserData.AlreadyGotAngelAmount().number, 7);
    EXPECT_TRUE(content.AlreadyGotAngelAmount().IsZero());
}

TEST_F(PlayerState, WritesMarkTheStoreDirtyAndReadsDoNot) {
    DataStore& store = DataStore::Instance();
    EXPECT_TRUE(player.CanAfford(Currency::Coins, 5));
    EXPECT_FALSE(store.IsDirty());
    content.UiDisplayer.GuideDisplayerData.AddFinishedGuidStepId(7);
    EXPECT_TRUE(store.IsDirty());

    store.SetIsDirty(false);
    // The id is already in the list, so nothing changes and the store stays clean.
    content.UiDisplayer.GuideDisplayerData.AddFinishedGuidStepId(7);
    EXPECT_FALSE(store.IsDirty());
    player.AddCash(BigNumber(1));
    EXPECT_TRUE(store.IsDirty());
}

TEST(UserVariedData, APrestigeResetClearsTheRunAndKeepsItsHistory) {
    const auto player = Testing::SaveWith().Cash(5, 3).GoldTickets(4).Officers(9).AutoBusiness(1, 30).Build();
    UserVariedData& content = player->PermanentUserData;
    content.BuyManagerIds = {1, 2};
    content.PurchasedProfits = {3, 3};
    EXPECT_TRUE(content.HasAutoCollectBusiness());

    content.ResetOnAscension();
    // Taken after the reset, so the checks below look at the entry the reset leaves in place.
    const BusinessData& business = *content.BusinessData().at(0);
    EXPECT_TRUE(content.Cash().IsZero());
    EXPECT_TRUE(content.BuyManagerIds().empty());
    EXPECT_FALSE(content.HasAutoCollectBusiness());
    EXPECT_EQ(business.CustomerCount(), 0);

    EXPECT_EQ(business.HistoryHighestCustomerCount(), 30);
    EXPECT_TRUE(business.HistoryIsBuilt() && business.HistoryHasAutoCollect());
    // The same id twice is kept twice: the list is not reduced to distinct values.
    EXPECT_THAT(content.PurchasedProfits(), ElementsAre(3, 3));
    EXPECT_EQ(content.GoldTickets(), 4);
    EXPECT_EQ(content.AlreadyGotAngelAmount().number, 9);
}

}  // namespace
}  // namespace Velmora
