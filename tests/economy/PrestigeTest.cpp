/*
 * Checks the trades of one balance for another: lifetime cash for officers, cash for gold tickets,
 * tickets for gilding and diamonds for goods in the shop. Tests boot a save with the balances they
 * need, call Angel, Gild or Shop, and read the effect in the revenue of a business and in what is
 * left. Officers, gilding and boosts all multiply ProductionRevenue, so the expected numbers start
 * from a base revenue.
 */
#include <limits>

#include <fmt/format.h>

#include "EconomyTest.h"
#include "backend/config/VoskConfigCache.h"
#include "economy/prestige/Angel.h"
#include "economy/prestige/Gild.h"
#include "economy/rewards/CashExpress.h"
#include "economy/shop/Shop.h"

namespace Velmora {
namespace {

using Prestige = EconomyTest;
using Gilding = EconomyTest;
using DiamondStore = EconomyTest;

TEST_F(Prestige, LifetimeCashEarnsOfficers) {
    Boot();
    // The amounts just below and at 4e11 both give 502, so the count does not jump there.
    const std::pair<double, double> cases[] = {{0, 0}, {1e10, 200}, {3.999e11, 502}, {4e11, 502}, {1e15, 651}};
    for (const auto& [cash, officers] : cases) {
        Progress().HistoryObtainedCash = BigNumber(cash);
        const Angel::AngelClaimInfo info = Economy().GetAngel().GetAngelClaimInfo();
        EXPECT_THAT(info.WillClaimAngelAmount, Is(officers)) << cash;
        EXPECT_EQ(info.CanClaim, officers > 0);
    }
    Progress().HistoryObtainedCash = BigNumber(1e21);
    EXPECT_NEAR(Economy().GetAngel().WillClaimAngelAmount().RevertToDouble(), 150'502.017, 0.001);
    EXPECT_THAT(Angel::GiftAngelAmount(BigNumber(7)), Is(1));
    // A gift is a fifth, rounded down: 7 gives 1 and 100 gives 20.
    EXPECT_THAT(Angel::GiftAngelAmount(BigNumber(100)), Is(20));
}

TEST_F(Prestige, AResetStartsOverWithMoreRevenueAndReturnsSpentOfficers) {
    Boot(SaveWith().AutoBusiness(1, 50).AutoBusiness(2).Cash(500).LifetimeCash(1e10));
    Angel& angel = Economy().GetAngel();
    // Held through the reset: business 2 ran by itself before, and a reference to it must not keep
    // it paying in the 20 s below.
    const auto rowStillOnScreen = Economy().FindBusinessById(2);

    EXPECT_THAT(angel.Claim(true), Is(200));
    // An officer adds 7%, so 200 make the revenue 1 + 14 = 15 times the base of 10.
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(10 * 15));
    EXPECT_FALSE(Biz(2).IsBuilt());
    EXPECT_TRUE(Player().FeatureSwitcher.IsFreeBonusUnlocked());
    Play(20s);
    EXPECT_THAT(Cash(), Is(0));

    // Two of 200 officers, or 1%, is already a high price.
    EXPECT_TRUE(angel.IsHighAngelPrice(BigNumber(2)));
    EXPECT_FALSE(angel.IsHighAngelPrice(BigNumber(1.9)));
    angel.SpendAngel(BigNumber(120));
    Progress().HistoryObtainedCash = BigNumber(4e11);
    EXPECT_TRUE(angel.GetAngelClaimInfo().IsPerfectClaim);
    angel.Claim(false);
    // Of 200 officers 80 are left, and 4e11 is worth 502 in all, 302 of them new: 80 + 302. The
    // claim with a reset below brings back the 120 that were spent.
    EXPECT_THAT(angel.AlreadyGotAngelBonus().AngelAmount, Is(382));
    EXPECT_FALSE(angel.GetAngelClaimInfo().IsPerfectClaim);
    angel.Claim(true);
    EXPECT_THAT(angel.AlreadyGotAngelBonus().AngelAmount, Is(502));
}

TEST_F(Prestige, ARowThatRedrawsAtOnceSeesTheNewOfficers) {
    Boot(SaveWith().Business(1).LifetimeCash(1e10).Diamonds(299));
    Angel& angel = Economy().GetAngel();
    BigNumber shown;
    // The handler reads the revenue during the notification, so the officers must change before it
    // is raised, or shown would keep the old amount. At 7% each, 200 officers give 150 and 100
    // give 80.
    const auto row = Biz(1).OnFundamentalRevenueUpdate.Subscribe([&](Business& it) { shown = it.ProductionRevenue(); });

    EXPECT_TRUE(angel.GetNotToResetChance());
    EXPECT_FALSE(angel.GetNotToResetChance());
    angel.Claim(false);
    EXPECT_THAT(shown, Is(150));
    angel.SpendAngel(BigNumber(100));
    EXPECT_THAT(shown, Is(80));
}

TEST_F(Prestige, TheEscapeNeedsAClaimAnd2500OfficersAndLastsForGood) {
    Boot(SaveWith().Business(1).Officers(2480));
    Angel& angel = Economy().GetAngel();
    EXPECT_THAT(angel.CurrentAngelBonusProfit(), Is(1));
    angel.Claim(false);
    EXPECT_FALSE(angel.Escape());

    // The gift for 100 adds 20, which brings 2480 to the 2500 needed.
    angel.GetGiftAngel(BigNumber(100));
    EXPECT_TRUE(angel.Escape());
    EXPECT_FALSE(angel.Escape());
    Relaunch();
    // At 7% each, 2500 officers make 176 times the base, and the escape triples that.
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(10 * 176 * 3));
}

TEST_F(Gilding, EachTicketCosts999TimesTheLast) {
    Boot(SaveWith().Business(1).Cash(1e15));
    Gild& gild = Economy().GetGild();
    EXPECT_THAT(gild.ExchangeMoneyCost(1), Is(1000));
    EXPECT_THAT(gild.ExchangeMoneyCost(46), Is(1000 * std::pow(999, 45)));
    // The price of the sixth ticket is about 1e18, more than the 1e15 at hand.
    EXPECT_FALSE(gild.ExchangeWithMoney(6));
    EXPECT_FALSE(gild.ExchangeWithMoney(-1));

    EXPECT_TRUE(gild.ExchangeWithMoney(5));
    EXPECT_EQ(Progress().GoldTickets(), 5);
    // Five tickets cost as much as the fifth alone; the four cheaper prices are not added.
    EXPECT_THAT(Cash(), Is(1e15 - 1000 * std::pow(999, 4)));
    EXPECT_THAT(gild.CurrentMoneyExchangeGildCost(), Is(1000 * std::pow(999, 5)));

    EXPECT_FALSE(Player().FeatureSwitcher.IsGildUnlocked());
    Player().AddCash(BigNumber(1e13));
    EXPECT_TRUE(Player().FeatureSwitcher.IsGildUnlocked());
}

TEST_F(Gilding, OneBusinessThenAllThenALevelMore) {
    Rows("GildConfig", "1,17.77,2\n2,30,4");
    Boot(SaveWith().Business(1).Business(3).GoldTickets(11));
    Gild& gild = Economy().GetGild();

    EXPECT_TRUE(gild.UpgradeGildForSpecificBusiness(3));
    EXPECT_FALSE(gild.UpgradeGildForSpecificBusiness(3));
    // A business gilded alone earns 7.77 times its base; the 17.77 of the table takes hold once
    // all three have the first level.
    EXPECT_THAT(Biz(3).ProductionRevenue(), Is(7770));
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(10));
    ExpectLog("complete upgrade all businesses");
    EXPECT_FALSE(gild.UpgradeGildForAllBusinesses());

    // Business 2 is not built, yet it can be gilded and has to be before the level for all.
    EXPECT_TRUE(gild.UpgradeGildForSpecificBusiness(1) && gild.UpgradeGildForSpecificBusiness(2));
    EXPECT_THAT(Biz(3).ProductionRevenue(), Is(17'770));
    EXPECT_TRUE(gild.UpgradeGildForAllBusinesses());
    EXPECT_FALSE(gild.UpgradeGildForAllBusinesses());
    EXPECT_THAT(Biz(3).ProductionRevenue(), Is(30'000));
    // Three businesses at 2 tickets and the next level at 4 take 10 of the 11.
    EXPECT_EQ(Progress().GoldTickets(), 1);
}

TEST_F(DiamondStore, SellsForDiamondsWhileTheyLast) {
    Boot(SaveWith().AutoBusiness(1, 5).Diamonds(50));
    Shop& shop = Economy().GetShop();
    EXPECT_TRUE(shop.BuyTimeSkipProp({.skip_days = 2, .need_coins = 10}));
    EXPECT_THAT(Cash(), Is(5 * 2 * 86'400));
    EXPECT_TRUE(shop.BuyMultipleProfitProp({.boost = 2, .need_coins = 10}));
    EXPECT_TRUE(shop.BuyMultipleProfitProp({.boost = 3, .need_coins = 10}));
    // Boosts are added before they multiply: 50 * (2 + 3) = 250, not 300.
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(250));
    EXPECT_TRUE(shop.BuyGoldTickets({.need_coins = 10, .reward_tickets = 3}));
    // Four purchases have left 10 diamonds, one too few.
    EXPECT_FALSE(shop.BuyCashExpress({.need_coins = 11, .reward_express_times = 1}));
    EXPECT_TRUE(shop.BuyCashExpress({.need_coins = 10, .reward_express_times = 1}));
    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(Progress().GoldTickets(), 3);

    CashExpress& express = Economy().GetCashExpress();
    // Three hours of income at 250 in 10 s.
    EXPECT_THAT(express.ClaimBonus().value().CashAmount(), Is(25 * 10'800));
    EXPECT_FALSE(express.ClaimBonus());
}

TEST_F(DiamondStore, SellsNothingOutOfRangeAndNoBalanceGoesBelowZeroOrWraps) {
    AllowLog("Left out the offers out of range");
    Boot(SaveWith().AutoBusiness(1, 5).Diamonds(500).GoldTickets(5).CashExpress(5));
    Shop& shop = Economy().GetShop();
    const char* answers[] = {
        R"({"time_skip": [{"skip_days": -2, "need_coins": 10}, {"skip_days": 2, "need_coins": -10}, {}]})",
        R"({"time_skip": [{"skip_days": 2147483647, "need_coins": 10}]})",
        R"({"income_boost": [{"boost": -2, "need_coins": 10}, {"boost": 2, "need_coins": 0}]})",
        R"({"gold_tickets": {"need_coins": 10, "reward_tickets": -3}})",
        R"({"gold_tickets": {"need_coins": -10, "reward_tickets": 3}})",
        R"({"cash_express": {"need_coins": 0, "reward_express_times": 1}})",
        R"({"cash_express": {"need_coins": 10, "reward_express_times": -2147483648}})",
        R"({"buy_coins": [{"product_id": "pack", "reward_coins": -100, "price": 0.99}]})"};
    for (const char* offers : answers) {
        // The shop reads its offers from the new configuration without another Boot. Doubled
        // braces stand for single ones in the format text.
        VoskClient::VoskConfigCache::Instance().setConfig(fmt::format(R"({{"bonus_config": {}}})", offers));
        for (const auto& offer : shop.TimeSkipConsumables()) shop.BuyTimeSkipProp(offer);
        for (const auto& offer : shop.IncomeBoostConsumables()) shop.BuyMultipleProfitProp(offer);
        if (const auto offer = shop.GetGoldTicketsConsumable()) shop.BuyGoldTickets(*offer);
        if (const auto offer = shop.GetCashExpressConsumable()) shop.BuyCashExpress(*offer);
        EXPECT_TRUE(shop.CoinIaps().empty()) << offers;
    }
    // These offers bypass the lists read from the configuration, so the purchase itself has to
    // refuse them.
    EXPECT_FALSE(shop.BuyTimeSkipProp({.skip_days = 2, .need_coins = -10}));
    EXPECT_FALSE(shop.BuyMultipleProfitProp({.boost = -2, .need_coins = 10}));
    EXPECT_FALSE(shop.BuyGoldTickets({.need_coins = 10, .reward_tickets = -3}));
    EXPECT_FALSE(shop.BuyCashExpress({.need_coins = 0, .reward_express_times = 1}));
    EXPECT_EQ(Player().Coins(), 500);
    EXPECT_EQ(Progress().GoldTickets(), 5);
    EXPECT_EQ(Player().CashExpressTimes(), 5);
    EXPECT_THAT(Cash(), Is(0));
    EXPECT_EQ(shop.PermanentPropProfit(), 0);

    constexpr int Most = std::numeric_limits<int>::max();
    // Added to 500, the largest int would overflow, so the balance stops at it. Tickets and
    // expresses stop there too, even at the second purchase.
    Player().AddCoins(Most);
    EXPECT_EQ(Player().Coins(), Most);
    for (int purchase = 0; purchase < 2; ++purchase) {
        EXPECT_TRUE(shop.BuyGoldTickets({.need_coins = 1, .reward_tickets = Most}));
        EXPECT_TRUE(shop.BuyCashExpress({.need_coins = 1, .reward_express_times = Most}));
    }
    EXPECT_EQ(Player().Coins(), Most - 4);
    EXPECT_EQ(Progress().GoldTickets(), Most);
    EXPECT_EQ(Player().CashExpressTimes(), Most);
}

TEST_F(DiamondStore, WhatTheConfigurationLacksReadsAsNone) {
    Boot();
    const Shop& shop = Economy().GetShop();
    // The default configuration is an empty object, so lists come back empty and single offers
    // without a value.
    EXPECT_TRUE(shop.TimeSkipConsumables().empty() && shop.IncomeBoostConsumables().empty() && shop.CoinIaps().empty());
    EXPECT_FALSE(shop.GetGoldTicketsConsumable() || shop.GetCashExpressConsumable());
}

}  // namespace

}  // namespace Velmora
