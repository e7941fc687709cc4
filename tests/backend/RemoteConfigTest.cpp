#include "backend/config/VoskConfigCache.h"
#include "engine/fields/Json.h"
#include "foundation/records/OfferRecords.h"
#include "support/engine/EngineTest.h"

namespace VoskClient {
namespace {

using RemoteConfig = Testing::EngineTest;
using Velmora::CreatorType;

TEST_F(RemoteConfig, WhatIsLeftOutOrNullKeepsItsDefaultAndNothingIsMerged) {
    VoskConfigCache& cache = VoskConfigCache::Instance();
    const VoskRemoteConfig& config = cache.RemoteConfig();
    cache.setConfig(R"({"bonus_config":{"discount":{"enable":true}},"misc_config":{"enable_question":false}})");
    EXPECT_TRUE(config.bonus_config.IsCreatorEnable(CreatorType::Discount));
    EXPECT_FALSE(config.bonus_config.IsCreatorEnable(CreatorType::Question));
    EXPECT_FALSE(config.misc_config.enable_question);
    EXPECT_EQ(config.misc_config.korb_behavior_weight, 100);

    cache.setConfig(R"({"bonus_config":null,"misc_config":null})");
    EXPECT_FALSE(config.bonus_config.IsCreatorEnable(CreatorType::Discount));
    EXPECT_TRUE(config.bonus_config.IsCreatorEnable(CreatorType::RocketCash));
    EXPECT_TRUE(config.misc_config.enable_question);
}

TEST_F(RemoteConfig, AnUndeclaredAdNetworkIsNotPassedOn) {
    VoskConfigCache::Instance().setConfig(
        R"({"video_config":{"sdk_config":{"admob":{"app_id":"known"},"other":{"app_id":"stray"}}}})");
    const std::string video = Engine::ToJson(VoskConfigCache::Instance().RemoteConfig().video_config);
    EXPECT_THAT(video, testing::AllOf(testing::HasSubstr("known"), testing::Not(testing::HasSubstr("stray"))));
}

}  // namespace
}  // namespace VoskClient
