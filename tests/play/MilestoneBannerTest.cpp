/*
 * Checks the light on a business's row and the banner that appear when a purchase, or customers
 * added directly, reach a milestone. The helpers look both up in the live scene, so a call sees
 * the state at that moment of game time.
 */
#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "engine/scene/World.h"
#include "hud/milestone/UIBreakpointBonusEffect.h"
#include "hud/play/FlashLight.h"
#include "playtest/ScenePaths.h"
#include "support/game/Game.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;

std::vector<UIBreakpointBonusEffect*> Banners() {
    return Engine::World::Current().Root().GetComponentsInChildren<UIBreakpointBonusEffect>();
}

bool IsLit(int businessId) {
    const std::string path = std::to_string(businessId) + "/Open/MilestoneLight";
    return Playtest::ScenePaths::Find(path)->RequireComponent<FlashLight>().Alpha() > 0;
}

// Goes past the buy button, so the save needs no cash.
void GiveCustomers(int businessId, int count) {
    BusinessService::Instance().FindBusinessById(businessId)->AddCustomers(count, {}, false);
}

TEST_F(Play, AMilestoneFlashesItsRowAndShowsABannerForThreeSeconds) {
    Game game(SaveWith().Cash(1, 1).Business(1, 9).Business(2).TutorialsDone());
    game.Tap("1/Open/BuyCustomers");
    game.Wait(300ms);
    EXPECT_EQ(game.TextOf("breakpoint_1_10/Name"), "CIGAR SHOP");
    EXPECT_EQ(game.TextOf("breakpoint_1_10/Bonus"), "Profit x 2");
    EXPECT_TRUE(IsLit(1));
    EXPECT_FALSE(IsLit(2));

    // With the wait above this makes 2.8 seconds: the light is out but the banner stays. The next
    // wait leads to 3.4 seconds, past the banner's three.
    game.Wait(2500ms);
    EXPECT_EQ(Banners().size(), 1U);
    EXPECT_FALSE(IsLit(1));
    game.Wait(600ms);
    EXPECT_TRUE(Banners().empty());
}

TEST_F(Play, MilestonesReachedTogetherShareABannerWhichHidesAnOlderOne) {
    // Business 1 goes from 24 to 25 for a banner of its own. Business 2 is then the last of the
    // ten to reach 10, so its own milestone and the one of all businesses come together.
    SaveWith save = SaveWith().Business(1, 24).Business(2, 9).TutorialsDone();
    for (int id = 3; id <= 10; ++id) save.Business(id, 10);
    Game game(save);
    GiveCustomers(1, 1);
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("Banners"), "CIGAR SHOP");

    GiveCustomers(2, 1);
    game.Wait(300ms);
    ASSERT_EQ(Banners().size(), 2U);
    EXPECT_EQ(game.TextOf("Banners"), "ALL");
    EXPECT_TRUE(IsLit(3));

    Banners().back()->Setup({.Level = 10, .Bonus = {BonusType::RevenueProfit, 100}, .InfluenceBusinessId = 2});
    EXPECT_EQ(game.TextOf("breakpoint_2_10/Bonus"), "Profit x 100");
}

}  // namespace
}  // namespace Testing
