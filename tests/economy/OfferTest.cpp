/*
 * Checks the offers that come and go with time, such as instant cash, the discount, the quiz and
 * the bubbles, along with the timed bonuses and the reward strings. Tests boot a save with a known
 * income, fetch an offer from the economy, and alternate between claiming and moving the clock.
 * The configuration that switches offers on is loaded by Boot, so a test that wants another sets
 * it first.
 */
#include "EconomyTest.h"
#include "backend/config/VoskConfigCache.h"
#include "economy/bubbles/BusinessBubble.h"
#include "economy/offers/FreeBonusCreator.h"
#include "economy/offers/InstantCashCreator.h"
#include "economy/offers/QuestionCreator.h"
#include "economy/offers/TimedBonusCreator.h"
#include "economy/rewards/RewardUtils.h"

namespace Velmora {
namespace {

class Offers : public EconomyTest {
protected:
    Offers() { remoteConfig = EverythingOn; }

    static InstantCashCreator& InstantCash() {
        return *Economy().FindCreatorByType<InstantCashCreator>(CreatorType::InstantCash);
    }
    static FreeBonusCreator& FreeBonus() {
        return *Economy().FindCreatorByType<FreeBonusCreator>(CreatorType::FreeBonus);
    }
    static QuestionCreator& Quiz() { return *Economy().FindCreatorByType<QuestionCreator>(CreatorType::Question); }
    static int AskedId() { return Quiz().AvailableQuestion().value().GetQuestionConfig().QuestionId; }

    // Two customers of business 1 bring 20 in 10 s, so the income is 2 a second.
    SaveWith earning = SaveWith().AutoBusiness(1, 2).FeaturesUnlocked();
};

TEST_F(Offers, RewardStringsNameAnAmountARangeOrSecondsOfIncome) {
    using RewardUtils::GenerateRewardItem;
    Boot(SaveWith().Business(1, 2));
    // A business run by hand counts as no income, and 30 seconds of it pay 1000 rather than
    // nothing. Once automated, it pays 30 * 2 = 60.
    EXPECT_THAT(GenerateRewardItem("1:1:30:0").CashAmount(), Is(1000));
    Biz(1).UnlockAutoCollect();
    EXPECT_THAT(GenerateRewardItem("1:1:30:0").CashAmount(), Is(60));
    EXPECT_THAT(GenerateRewardItem("1:1:5000:3").CashAmount(), Is(5000));
    EXPECT_NEAR(GenerateRewardItem("1:1:20|40:0").CashAmount().RevertToDouble(), 60, 20);
    EXPECT_EQ(GenerateRewardItem("1:2:12.5|12.5").Count(), 12);

    for (const char* reward : {"1:3:5:0", "2:9:3", "7:2:1"}) RewardUtils::ClaimReward(GenerateRewardItem(reward), "");
    EXPECT_EQ(Progress().GoldTickets(), 5);
    EXPECT_EQ(Player().CashExpressTimes(), 3);
    EXPECT_EQ(Player().Coins(), 0);
    for (const char* bad : {"", "1:2", "1:2:x", "1:2:5|"}) EXPECT_THROW(GenerateRewardItem(bad), std::invalid_argument);
}

TEST_F(Offers, ABonusIsExtendedUpToItsCap) {
    Boot();
    BaseTimedBonus& bonus = Bonus(TimedBonusType::DoubleCash);
    std::vector<bool> states;
    const auto listening = bonus.OnStateUpdate.Subscribe([&](BaseTimedBonus&, bool on) { states.push_back(on); });
    EXPECT_EQ(bonus.RemainTimeSpan(), TimeSpan::min());

    bonus.AddBonusIntervalTime(11h);
    bonus.Claim();
    // A claim is worth 2 hours, and 11 + 2 is cut to the cap of 12.
    EXPECT_EQ(bonus.RemainTimeSpan(), 12h);
    Jump(12h);
    EXPECT_EQ(bonus.RemainTimeSpan(), 0s);

    bonus.Claim();
    // Away runs no frame, so the end an hour ago goes unannounced; the next claim finds the bonus
    // still on, and states gets no further entry.
    Away(3h);
    bonus.Claim();
    EXPECT_EQ(bonus.RemainTimeSpan(), 2h) << "an end that has passed takes nothing off the new time";
    EXPECT_THAT(states, testing::ElementsAre(true, false, true));
}

TEST_F(Offers, InstantCashPaysWhatWasConfirmedAndComesAndGoes) {
    Boot(SaveWith().Business(1, 2).FeaturesUnlocked());
    EXPECT_FALSE(InstantCash().IsAvailable());
    Biz(1).UnlockAutoCollect();
    EXPECT_TRUE(InstantCash().IsAvailable());

    EXPECT_FALSE(InstantCash().ClaimBonus());
    // Confirming fixes the amount at 150 seconds of 2 a second. Priced at the claim, after ten
    // more customers, it would be 1800.
    InstantCash().ConfirmBonus();
    Give(1, 10);
    InstantCash().ClaimBonus();
    EXPECT_THAT(Cash(), Is(300));
    EXPECT_FALSE(InstantCash().ClaimBonus());

    // After a claim the offer is hidden for 300 s, shown for 90 s, then hidden for 300 s again.
    const std::pair<TimeSpan, bool> schedule[] = {{299s, false}, {1s, true},    {89s, true},
                                                  {1s, false},   {299s, false}, {1s, true}};
    for (const auto& [wait, isShown] : schedule) {
        Jump(wait);
        EXPECT_EQ(InstantCash().IsAvailable(), isShown);
    }
}

TEST_F(Offers, TheDailyLimitLiftsAtLocalMidnight) {
    clock.SetUtcOffset(12h);  // 21:00
    Boot(earning);
    auto& discount = *Economy().FindCreatorByType<DiscountCreator>(CreatorType::Discount);
    for (int take = 0; take < 15; ++take) {
        ASSERT_TRUE(discount.IsAvailable());
        EXPECT_TRUE(discount.ClaimBonus().value()->Enable());
        Jump(5min);
    }
    // Fifteen takes of 5 minutes lead from 21:00 to 22:15, and 104 more minutes to 23:59.
    Jump(104min);
    EXPECT_FALSE(discount.IsAvailable());
    Jump(1min);
    EXPECT_TRUE(discount.IsAvailable());
}

TEST_F(Offers, APendingFreeBonusComesBackWithItsType) {
    for (const char* row : {"1,1:3:2", "1,2:0:4", "1,1:1:5000"}) {
        RestartWorld();
        Rows("Freebonus", row);
        Boot(earning);
        const RewardItem previewed = FreeBonus().PreviewBonus();

        // The new table holds nothing but coins, so a claim that drew afresh would show, as the
        // next preview does.
        Rows("Freebonus", "1,1:2:9");
        Relaunch();
        const RewardItem granted = FreeBonus().ClaimBonus().value();
        EXPECT_EQ(granted.PropType, previewed.PropType);
        EXPECT_EQ(granted.RewardId, previewed.RewardId);
        // The reward goes to one of these three balances and the others stay at zero, so the sum
        // is what was granted.
        EXPECT_EQ(Progress().GoldTickets() + Player().CashExpressTimes() + Cash().RevertToDouble(),
                  previewed.IsCashReward() ? 5000 : previewed.Count());
        EXPECT_FALSE(FreeBonus().ClaimBonus());
        EXPECT_TRUE(FreeBonus().PreviewBonus().IsCoinsReward());
    }
}

TEST_F(Offers, TheFreeBonusStaysHiddenWithNoRowToDraw) {
    // The locked feature bars the first row and a weight of 0 the other two, until the unlocking
    // below leaves the first to draw.
    Rows("Freebonus", "5,2:0:1\n0,1:2:5\n0,1:3:1");
    Boot(earning.And([](UserData& player) { player.FeatureSwitcher.IsCashExpressUnlocked = false; }));
    EXPECT_FALSE(FreeBonus().IsAvailable());

    Player().FeatureSwitcher.IsCashExpressUnlocked = true;
    FreeBonus().Refresh();
    EXPECT_TRUE(FreeBonus().ClaimBonus().value().IsCashExpressReward());
}

TEST_F(Offers, QuestionsComeInTurnAndAnUnopenedOneIsAskedAgain) {
    Rows("QuestionData", "1,1:1:5,1:1:50\n2,1:1:7,1:1:70");
    Boot(earning);
    Quiz().Skip();
    Jump(60s);
    EXPECT_EQ(AskedId(), 1);
    // An answer of true pays the second reward column, false the first.
    EXPECT_THAT(Quiz().ChooseAnswer(true).value().CashAmount(), Is(50));
    EXPECT_FALSE(Quiz().IsAvailable());

    Jump(60s);
    EXPECT_EQ(AskedId(), 2);
    EXPECT_THAT(Quiz().ChooseAnswer(false).value().CashAmount(), Is(7));
    Jump(60s);
    EXPECT_EQ(AskedId(), 1);
}

TEST_F(Offers, SwitchedOffTheyDoNotExist) {
    remoteConfig = "{}";
    Rows("Freebonus", "1,1:2:5");
    Boot(earning);
    EXPECT_FALSE(Economy().FindCreatorByType(CreatorType::Discount));
    EXPECT_FALSE(Economy().FindBusinessBubbleById(1));
    // Unlike the discount's, this creator is found even when switched off, but has nothing to
    // offer.
    EXPECT_FALSE(FreeBonus().IsAvailable());
}

TEST_F(Offers, OneThatTheSignInOfARestartSwitchesOffIsGone) {
    Rows("Freebonus", "1,1:2:5");
    Boot(earning);
    ASSERT_TRUE(FreeBonus().IsAvailable());

    VoskClient::VoskConfigCache::Instance().setConfig("{}");
    AwayUntilRestart(25h);
    EXPECT_FALSE(FreeBonus().ClaimBonus());
}

TEST_F(Offers, ABubblePaysTheRevenueOfTheMomentItAppearedAndChargesABoost) {
    Boot(earning.Business(2));
    BusinessBubble& bubble = *Economy().FindBusinessBubbleById(1);
    int timesReady = 0;
    const auto listening = bubble.OnBoostingReady.Subscribe([&] { ++timesReady; });

    Play(30s);  // A cycle ends in the same frame.
    EXPECT_FALSE(Economy().FindBusinessBubbleById(2)->BubbleWaiting());
    Give(1, 8);
    // This is 20 seconds at the 2 a second of the moment it appeared; with the eight new customers
    // it would be 200.
    EXPECT_THAT(bubble.CollectBubble().value(), Is(40));
    EXPECT_FALSE(bubble.ActiveBoosting());
    Play(40s);
    EXPECT_FALSE(bubble.CollectBubble()) << "it has come and gone";

    for (int collected = 0; collected < 2; ++collected) {
        Play(30s);
        EXPECT_TRUE(bubble.CollectBubble());
    }
    // Three bubbles of 60 would make 180, but the energy stops at 120, where the boost becomes
    // ready.
    EXPECT_EQ(bubble.Energy(), 120);
    EXPECT_EQ(timesReady, 1);

    BigNumber boostCash;
    const auto counting = bubble.OnCollectedBoost.Subscribe([&](const BigNumber& cash) { boostCash.Add(cash); });
    EXPECT_TRUE(bubble.ActiveBoosting());
    Play(20s);
    // In 7 s a payment every 2 s comes three times. Ten customers earn 10 a second, so each
    // payment is worth 20.
    EXPECT_THAT(boostCash, Is(3 * 20));
    EXPECT_FALSE(bubble.Boosting());
}

}  // namespace

}  // namespace Velmora
