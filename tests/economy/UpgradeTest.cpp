/*
 * Runs purchases, officer claims and relaunches against small tables that the tests write
 * themselves, and checks the balances, offers, dots and business figures that result. A test calls
 * Rows first, then Boot with a save, and afterwards works through Economy(), Player(), Progress()
 * and Biz(). The last test puts random moves under one rule: a relaunch must rebuild from the save
 * the same state that Derived() read before it.
 */
#include <fmt/format.h>

#include "EconomyTest.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/MultiBuyService.h"
#include "economy/notices/GameNotify.h"
#include "economy/prestige/Angel.h"
#include "economy/prestige/Gild.h"
#include "economy/shop/Shop.h"
#include "economy/upgrades/BusinessManager.h"
#include "economy/upgrades/Upgradeable.h"

namespace Velmora {
namespace {

class Upgrades : public EconomyTest {
protected:
    static SaveWith Officers(double count) { return SaveWith().Business(1).Officers(count).ClaimTimes(1); }

    /// Everything that is rebuilt from the save rather than stored in it.
    static std::string Derived() {
        std::string text;
        for (const auto& business : Economy().AllBusinesses()) {
            text += fmt::format("{} {} {:.6f} {} {}\n", business->FundamentalCost().ToString(),
                                business->ProductionRevenue().ToString(), business->ProductionDuration(),
                                business->IsProducing(), business->CanShowCashPerSec());
        }
        for (const auto& [id, track] : Economy().BreakpointDictionary()) {
            text += fmt::format("{}-{} ", track->LastBreakpointLevel(), track->CurrentBreakpointLevel());
        }
        // The ids are written in list order, so an offer that moved shows up just like one that is
        // missing.
        for (const auto* offers : {&Economy().CashUpgradeables(), &Economy().AngelUpgradeables()}) {
            for (const auto& offer : *offers) text += fmt::format("u{} ", offer->UpgradeableId());
        }
        for (const auto* offers : {&Economy().CashBusinessManagers(), &Economy().AngelBusinessManagers()}) {
            for (const auto& offer : *offers) text += fmt::format("m{} ", offer->GetManagerConfig().Id);
        }
        return text + fmt::format("{} {}", Economy().IsSupportUpgradeAll(),
                                  Economy().GetGild().CurrentMoneyExchangeGildCost().ToString());
    }
};

TEST_F(Upgrades, EveryKindHasItsEffect) {
    // A row holds id, business, kind, value and price. The five prices of 10 use up the 50 cash.
    // Row 2 names 99 and still lowers the cost of business 2, by 20 percent from 1000 to 800.
    Rows("UpgradeableConfig", "1,1,1,3,10\n2,99,4,20,10\n3,2,3,5,10\n4,1,5,0,10\n5,99,2,1,10");
    Boot(Officers(100).Cash(50));
    Economy().UpgradeAll(CostType::Cash);

    EXPECT_THAT(Cash(), Is(0));
    // Base 10, tripled by row 1, then raised by 8 percent for each of the 100 officers: 10 * 3 * 9
    // = 270.
    EXPECT_THAT(Biz(1).ProductionRevenue(), Is(10 * 3 * (1 + 100 * 0.08)));
    EXPECT_TRUE(Biz(1).IsProducing());
    EXPECT_EQ(Biz(2).CustomerCount(), 5);
    EXPECT_THAT(Biz(2).FundamentalCost(), Is(800));
}

TEST_F(Upgrades, EveryKindOfManagerHasItsEffect) {
    // The last column is the currency: rows 1, 2 and 4 take the 30 cash in the loop below, and row
    // 3 takes the 5 officers.
    Rows("Managers", "1,1,1,0,10,1\n2,2,2,10,10,1\n3,2,3,10,5,2\n4,99,4,0,10,1");
    Boot(Officers(5).Cash(30));
    while (const auto manager = Economy().GetPrimaryAffordableManager(CostType::Cash)) manager->Buy();
    EXPECT_TRUE(Economy().AngelBusinessManagers().front()->Buy());

    EXPECT_TRUE(Biz(1).IsProducing());
    // Two discounts of 10 percent multiply rather than add: 1000 * 0.9 * 0.9 = 810, not 800.
    EXPECT_THAT(Biz(2).FundamentalCost(), Is(810));
    EXPECT_TRUE(Biz(2).CanShowCashPerSec());
    EXPECT_TRUE(Economy().IsSupportUpgradeAll());
    EXPECT_THAT(Progress().AlreadyGotAngelAmount(), Is(0));
}

TEST_F(Upgrades, BuyAllStopsAtTheFirstOfferBeyondTheCashOrOnePercentOfTheOfficers) {
    // The first offer costs more than the 100 cash, and the one for 5 behind it is not reached, so
    // both stay on the list.
    Rows("UpgradeableConfig", "1,1,1,2,500\n2,1,1,2,5");
    // One percent of 250 officers is 2.5, and the limit holds for the sum: two offers at 1 fit,
    // while a third would bring it to 3, although its own price is below the limit.
    Rows("UpgradeAngel", "1,1,1,2,1\n2,1,1,2,1\n3,1,1,2,1");
    Boot(Officers(250).Cash(100));
    Economy().UpgradeAll(CostType::Cash);
    Economy().UpgradeAll(CostType::Angel);
    EXPECT_EQ(Economy().CashUpgradeables().size(), 2u);
    EXPECT_THAT(Progress().CompleteAngelUpgradeableIds(), testing::ElementsAre(1, 2));
}

TEST_F(Upgrades, AViewCannotSellAnOfferThatIsBoughtOrThatAResetReplaced) {
    Rows("UpgradeableConfig", "1,1,1,2,10\n2,1,1,2,10");
    Rows("Managers", "1,1,2,10,10,1\n2,1,2,10,10,1");
    Boot(SaveWith().Business(1).Cash(100));
    // Copies of the lists, as a view would hold them: they keep the old offers when a reset
    // replaces the lists in Economy().
    const auto upgrades = Economy().CashUpgradeables();
    const auto managers = Economy().CashBusinessManagers();

    EXPECT_TRUE(upgrades[0]->Upgrade() && managers[0]->Buy());
    EXPECT_FALSE(upgrades[0]->Upgrade() || managers[0]->Buy());
    EXPECT_THAT(Cash(), Is(80));

    Economy().GetAngel().Claim(true);
    // With money in hand, and with offers at index 1 that were not bought before, a refusal has to
    // come from the reset.
    Player().AddCash(BigNumber(100));
    EXPECT_FALSE(upgrades[1]->Upgrade() || managers[1]->Buy());
    EXPECT_EQ(Economy().CashUpgradeables().size(), 2u);
}

TEST_F(Upgrades, AreOfferedInTableOrderWhateverTheirIds) {
    // Id 1 stands here twice. It keeps its first place but costs 15: 100 - 15 - 20 - 30 leaves 35,
    // where the price of 10 would leave 40.
    Rows("UpgradeableConfig", "1,1,1,2,10\n9,1,1,2,20\n2,1,1,2,30\n1,1,1,2,15");
    Rows("Managers", "9,1,2,10,10,1\n2,1,2,10,20,1");
    Boot(SaveWith().Business(1).Cash(100));
    EXPECT_EQ(Economy().CashBusinessManagers().front()->GetManagerConfig().Id, 9);

    Economy().UpgradeAll(CostType::Cash);
    EXPECT_THAT(Progress().CompleteCashUpgradeableIds(), testing::ElementsAre(1, 9, 2));
    EXPECT_THAT(Cash(), Is(35)) << "of two rows with one id the later holds";
}

TEST_F(Upgrades, AfterAPurchaseADotStandsForTheNextOffer) {
    Rows("UpgradeableConfig", "1,1,1,2,10\n2,1,1,2,20\n3,1,1,2,500");
    Rows("Managers", "1,1,2,10,10,1\n2,1,2,10,20,1");
    Boot(SaveWith().Business(1).Cash(100));
    const GameNotify& dots = GameNotify::Instance();

    // Round one leaves 90 and then 80 cash, with offers for 20 next. Round two leaves 60, too
    // little for the upgrade at 500, and then 40 with no manager left, which must put the dot out
    // as well.
    for (const bool canAffordNext : {true, false}) {
        Economy().CashUpgradeables().front()->Upgrade();
        EXPECT_EQ(dots.CanAffordCashUpgradeable(), canAffordNext);
        Economy().CashBusinessManagers().front()->Buy();
        EXPECT_EQ(dots.CanAffordCashManager(), canAffordNext);
    }
}

TEST_F(Upgrades, AnOfficerDotStaysDismissedUntilTheNextClaim) {
    Rows("UpgradeableConfig", "1,1,1,2,10");
    Rows("UpgradeAngel", "1,1,1,2,10");
    // The dot sets the whole 10 officers against the price of 10, not the one percent that buying
    // all may spend.
    Boot(Officers(10));
    GameNotify& dots = GameNotify::Instance();
    EXPECT_TRUE(dots.CanAffordAngelUpgradeable());
    EXPECT_FALSE(dots.CanAffordCashUpgradeable());

    dots.ReadAffordableAngelUpgradeableNotification();
    // Both balances grow after the dismissal: the officer dot must stay out, while the cash dot,
    // which was not dismissed, comes on.
    Player().AddAngel(BigNumber(1));
    Player().AddCash(BigNumber(10));
    EXPECT_FALSE(dots.CanAffordAngelUpgradeable());
    EXPECT_TRUE(dots.CanAffordCashUpgradeable());

    Economy().GetAngel().Claim(true);
    EXPECT_TRUE(dots.CanAffordAngelUpgradeable());
    EXPECT_FALSE(dots.CanAffordCashUpgradeable());
}

TEST_F(Upgrades, SavingAndLoadingAtAnyPointChangesNoPriceRevenueOrList) {
    Rows("UpgradeableConfig", "1,1,1,3,10\n2,99,4,20,10\n3,3,3,5,10\n4,2,5,0,10\n5,99,2,1,10");
    Rows("UpgradeAngel", "1,99,1,2,5\n2,2,3,7,5\n3,99,2,2,5");
    Rows("Managers", "1,1,1,0,10,1\n2,2,2,10,10,1\n3,2,3,10,5,2\n4,99,4,0,10,1");
    Rows("breakpoint/1", "5,2,0,1\n10,0,2,1\n20,3,0,99");
    Rows("breakpoint/all", "4,0,1.5,99\n12,2,0,99");
    Rows("GildConfig", "1,17.77,1");
    Boot(SaveWith().Diamonds(1000));

    // Range leaves out its upper bound, as the index into moves below requires, so this picks
    // business 1, 2 or 3.
    const auto anyBusiness = [&]() -> Business& { return Biz(random.Range(1, 4)); };
    const auto anyCurrency = [&] { return static_cast<CostType>(random.Range(1, 3)); };
    const std::function<void()> moves[] = {
        [&] { Player().AddCash(BigNumber(random.Range(1, 999), random.Range(1, 4))); },
        [&] {
            Business& business = anyBusiness();
            // Building may fail, so the state is asked again before customers are added.
            if (!business.IsBuilt()) business.Build(true);
            if (business.IsBuilt()) business.AddCustomers(4, MultiBuyService::GetLevelUpTotalCost(business, 4), true);
        },
        [&] {
            if (const auto offer = Economy().GetPrimaryAffordableUpgradeable(anyCurrency())) offer->Upgrade();
        },
        [&] {
            if (const auto offer = Economy().GetPrimaryAffordableManager(anyCurrency())) offer->Buy();
        },
        [&] { Economy().GetAngel().Claim(random.Value() < 0.2); },
        [&] { Economy().GetGild().ExchangeWithMoney(1); },
        [&] { Economy().GetGild().UpgradeGildForSpecificBusiness(anyBusiness().BusinessId()); },
        [&] { Economy().GetShop().BuyMultipleProfitProp({.boost = 2, .need_coins = 300}); },
        [&] { Bonus(static_cast<TimedBonusType>(random.Range(0, 4))).Claim(); },
    };

    for (int turn = 0; turn < 200; ++turn) {
        moves[random.Range(0, static_cast<int>(std::size(moves)))]();
        // Taken right before the relaunch, so that nothing but saving and loading lies between the
        // two texts. ASSERT ends the run at the first difference, as later turns would start from
        // a state that is already wrong.
        const std::string before = Derived();
        Relaunch();
        ASSERT_EQ(Derived(), before) << "turn " << turn;
    }
}

}  // namespace

}  // namespace Velmora
