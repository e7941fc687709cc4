/*
 * Feeds JSON answers to the config cache and checks what the parsed remote config then holds:
 * defaults, dropped offers, integer limits and undeclared fields. Each test keeps a reference to
 * the cache's config and reads it again after setConfig, which relies on the cache updating that
 * object in place.
 */
#include "backend/config/VoskConfigCache.h"
#include "engine/fields/Json.h"
#include "foundation/records/OfferRecords.h"
#include "support/engine/EngineTest.h"

namespace VoskClient {
namespace {

using RemoteConfig = Testing::EngineTest;
using testing::ElementsAre;
using testing::Field;
using Velmora::CreatorType;

TEST_F(RemoteConfig, WhatIsLeftOutOrNullKeepsItsDefaultAndNothingIsMerged) {
    VoskConfigCache& cache = VoskConfigCache::Instance();
    const VoskRemoteConfig& config = cache.RemoteConfig();
    cache.setConfig(R"({"bonus_config":{"discount":{"enable":true}},"misc_config":{"enable_question":false}})");
    EXPECT_TRUE(config.bonus_config.IsCreatorEnable(CreatorType::Discount));
    EXPECT_FALSE(config.bonus_config.IsCreatorEnable(CreatorType::Question));
    EXPECT_FALSE(config.misc_config.enable_question);
    EXPECT_EQ(config.misc_config.korb_behavior_weight, 100);

    // Null sections act like missing ones. Discount was on and the question switch off after the
    // first answer, and both are back at their defaults now, so nothing carries over from one
    // answer to the next.
    cache.setConfig(R"({"bonus_config":null,"misc_config":null})");
    EXPECT_FALSE(config.bonus_config.IsCreatorEnable(CreatorType::Discount));
    EXPECT_TRUE(config.bonus_config.IsCreatorEnable(CreatorType::RocketCash));
    EXPECT_TRUE(config.misc_config.enable_question);
}

TEST_F(RemoteConfig, AnOfferOutOfRangeIsLeftOutAsIfTheAnswerLackedIt) {
    ExpectLog("Left out the offers out of range");
    VoskConfigCache& cache = VoskConfigCache::Instance();
    const VoskBonusConfig& offers = cache.RemoteConfig().bonus_config;
    cache.setConfig(R"({"bonus_config": {
        "time_skip": [{"skip_days": -1, "need_coins": 60}, {"skip_days": 1, "need_coins": 60},
                      {"skip_days": 3, "need_coins": 0}, {"skip_days": 24856, "need_coins": 1}, {}],
        "income_boost": [{"boost": -3, "need_coins": 300}, {"boost": 3, "need_coins": -300},
                         {"boost": 10, "need_coins": 900}],
        "buy_coins": [{"reward_coins": 100, "price": 0.99}, {"product_id": "a", "reward_coins": -100, "price": 0.99},
                      {"product_id": "b", "reward_coins": 100, "price": 0}, {"product_id": "c", "reward_coins": 100,
                      "price": 0.99}, {"product_id": "c", "reward_coins": 9999, "price": 0.99}],
        "gold_tickets": {"need_coins": -200, "reward_tickets": 4},
        "cash_express": {"need_coins": 40, "reward_express_times": 0}}})");
    // The second entry alone survives: the others have negative days, a zero price, too many days
    // or no figures. The limit fits seconds in an int: 24855 days are 2,147,472,000 seconds, while
    // 24856 are 2,147,558,400, above 2,147,483,647.
    EXPECT_THAT(offers.time_skip, ElementsAre(Field(&TimeSkipConsumable::skip_days, 1)));
    EXPECT_THAT(offers.income_boost, ElementsAre(Field(&IncomeBoostConsumable::boost, 10)));
    // The first offer lacks a product id, the next two have a negative reward and a zero price. Of
    // the two named "c" the earlier is kept, as 100 rather than 9999 coins shows.
    EXPECT_THAT(offers.buy_coins, ElementsAre(Field(&CoinIAP::reward_coins, 100)));
    EXPECT_FALSE(offers.gold_tickets || offers.cash_express);
    // The log names a dropped offer by its path, with its index in the answer and not in the
    // filtered list, followed by its JSON.
    EXPECT_TRUE(Logged(R"(time_skip[0] {"skip_days":-1,"need_coins":60}, time_skip[2])"));
    EXPECT_TRUE(Logged(R"(gold_tickets {"need_coins":-200,"reward_tickets":4}, cash_express)"));

    // An offer that lacks a figure is dropped just like one whose figure is out of range.
    cache.setConfig(R"({"bonus_config": {"gold_tickets": {"need_coins": 200}, "cash_express": {}}})");
    EXPECT_FALSE(offers.gold_tickets || offers.cash_express);
}

TEST_F(RemoteConfig, TheLargestFiguresAnIntHoldsAreKeptAndLargerOnesRefuseTheAnswer) {
    VoskConfigCache& cache = VoskConfigCache::Instance();
    const VoskBonusConfig& offers = cache.RemoteConfig().bonus_config;
    cache.setConfig(R"({"bonus_config": {"time_skip": [{"skip_days": 24855, "need_coins": 2147483647}],
                                         "gold_tickets": {"need_coins": 1, "reward_tickets": 2147483647}}})");
    EXPECT_EQ(offers.time_skip.size(), 1U);
    EXPECT_EQ(offers.gold_tickets.value().reward_tickets, 2'147'483'647);

    // 2147483648 is one more than an int holds, so parsing throws instead of leaving out the one
    // offer.
    EXPECT_THROW(cache.setConfig(R"({"bonus_config": {"cash_express": {"need_coins": 1,
                                                                       "reward_express_times": 2147483648}}})"),
                 Engine::FieldError);
    // The refused answer changed nothing: the tickets of the previous answer are still there.
    EXPECT_TRUE(offers.gold_tickets && !offers.cash_express);
}

TEST_F(RemoteConfig, AnUndeclaredAdNetworkIsNotPassedOn) {
    VoskConfigCache::Instance().setConfig(
        R"({"video_config":{"sdk_config":{"admob":{"app_id":"known"},"other":{"app_id":"stray"}}}})");
    const std::string video = Engine::ToJson(VoskConfigCache::Instance().RemoteConfig().video_config);
    EXPECT_THAT(video, testing::AllOf(testing::HasSubstr("known"), testing::Not(testing::HasSubstr("stray"))));
}

}  // namespace
}  // namespace VoskClient
