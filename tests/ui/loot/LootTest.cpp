/*
 * Checks the bursts of sprites that carry loot to a counter, and the offsets that hide the loot
 * until it lands. The player owns the amount from the start; an offset holds it back from what is
 * displayed and can be spent. A burst flies its sprites to the target registered for its kind,
 * tells that target of each landing and of the end, releases the offset and then calls its
 * callback. The tests also break this path off: without sprites, without a counter, by destroying
 * objects in flight and by stopping the tasks.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/text/Text.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/tasks/TaskManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/SaveWith.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/ILootTarget.h"
#include "ui/loot/LootItemDisplay.h"
#include "ui/loot/LootOffsetService.h"
#include "ui/loot/LootType.h"
#include "ui/loot/LootUtils.h"

namespace Velmora {
namespace {

using Engine::SortingLayer;
using testing::ElementsAre;

constexpr Engine::Vec2 Origin{0, -2};
// Seconds that are enough for an ordinary burst to land. Tests with a delay or a huge count add to
// it.
constexpr double WholeBurst = 2;

// Stands in for a counter on the screen. It offers its own transform as the goal of the flight and
// counts landings apart from finished bursts.
struct Counter : Engine::Component, ILootTarget {
    const Engine::RectTransform& GetTargetTrans() const override { return Transform(); }
    void DidCollect() override { ++touches; }
    void OnLootFinished() override { ++bursts; }

    int touches = 0;
    int bursts = 0;
};

class LootTest : public Testing::EngineTest {
protected:
    LootTest() {
        // The save is installed without a boot, so the scene, the pools and the targets that loot
        // needs are set up by hand below. What Diamonds() sets is read back as Currency::Coins.
        Testing::SaveWith().Cash(1000).Diamonds(50).GoldTickets(9).CashExpress(5).InstallWithoutBoot();
        GetWorld().LoadScene("MainScene");
        ObjectPool::CreateStartupPools();
        counter = GetWorld().Find("Canvas")->CreateChild("Counter").AddComponent<Counter>();
        counter->Transform().SetLocalPosition({-300, 800});
        for (const LootType* kind : LootType::AllLootTypes()) Aim(*kind);
    }

    void Aim(const LootType& kind) { LootHudManager::Instance().AddLootTarget(kind, counter->GetObject()); }
    // Searches the whole world, and the tests take an empty answer to mean that no sprite is left
    // in the air.
    std::vector<LootItemDisplay*> Flying() { return GetWorld().Root().GetComponentsInChildren<LootItemDisplay>(); }
    LootUtils::Callback Finish() {
        return [this] { ++finished; };
    }

    CurrencyOffsetService& offsets = CurrencyOffsetService::Instance();
    LootOffsetService& lootOffsets = LootOffsetService::Instance();
    // A handle and not a plain reference, as one test destroys the counter in mid-flight.
    Engine::Handle<Counter> counter;
    int finished = 0;
};

TEST_F(LootTest, WhatIsHeldBackIsNeitherShownNorSpendable) {
    const int first = offsets.AddCurrencyOffset(Currency::Cash, BigNumber(100));
    const int second = offsets.AddCurrencyOffset(Currency::Cash, BigNumber(200));
    // Passing an existing group adds to it and returns the same id. Cash held back is now 100 +
    // 200 + 50 = 350, which leaves 650 of the 1000.
    EXPECT_EQ(offsets.AddCurrencyOffset(Currency::Cash, BigNumber(50), second), second);
    offsets.AddCurrencyOffset(Currency::Coins, 7);
    offsets.AddCurrencyOffset(Currency::GoldTickets, 9);

    EXPECT_NEAR(offsets.DisplayedCash().RevertToDouble(), 650, 1e-6);
    EXPECT_FALSE(Player().CanAfford(Currency::Cash, BigNumber(700)));
    EXPECT_TRUE(Player().CanAfford(Currency::Coins, 43));
    EXPECT_FALSE(Player().CanAfford(Currency::Coins, 44));
    EXPECT_FALSE(Player().CanAfford(Currency::GoldTickets, 1));

    offsets.ClearCurrencyOffset(first);
    // Only the first group's 100 is released. The other 250 stay held, so 750 can be spent.
    EXPECT_TRUE(Player().CanAfford(Currency::Cash, BigNumber(700)));
}

TEST_F(LootTest, ClearingIsAnnouncedToEveryCounterThatItConcerns) {
    std::vector<Currency> cleared;
    const auto listening = offsets.onCurrencyOffsetChanged.Subscribe([&](Currency currency, bool isClear) {
        if (isClear) cleared.push_back(currency);
    });
    // An unknown group is cleared without an announcement. Clearing by currency announces it even
    // when nothing was held, and clearing all announces the three currencies in turn.
    offsets.ClearCurrencyOffset(12345);
    offsets.ClearCurrencyOffset(Currency::GoldTickets, {});
    offsets.ClearAllCurrencyOffset();
    EXPECT_THAT(cleared, ElementsAre(Currency::GoldTickets, Currency::Cash, Currency::Coins, Currency::GoldTickets));

    std::vector<const LootType*> kinds;
    const auto hearing = lootOffsets.onLootOffsetChanged.Subscribe([&](auto* kind, bool) { kinds.push_back(kind); });
    lootOffsets.ClearAllLootOffset();
    EXPECT_THAT(kinds, testing::Contains(&LootType::CashExpress()));
}

TEST_F(LootTest, GroupIdsWrapRoundPastThoseInUseAndStartOverAtAReset) {
    offsets.Initialize();
    EXPECT_EQ(offsets.AddCurrencyOffset(Currency::Coins, 1), 0);
    // Id 0 stays in use while the ids up to 65535 are taken and freed again. The next one would
    // wrap round to 0, but that is still held, so 1 is given.
    for (int id = 1; id <= 65535; ++id) offsets.ClearCurrencyOffset(offsets.AddCurrencyOffset(Currency::Coins, 1));
    EXPECT_EQ(offsets.AddCurrencyOffset(Currency::Coins, 1), 1);

    // An ascension drops the two coins still held, so all 50 show again, and numbering starts over
    // at 0.
    Player().OnAscensionStarted.Raise();
    EXPECT_EQ(offsets.DisplayedCoins(), 50);
    EXPECT_EQ(offsets.AddCurrencyOffset(Currency::Coins, 1), 0);
}

TEST_F(LootTest, TheLastListedRankThatAnAmountReachesGivesItsSprites) {
    WriteAsset("Kind.xml", R"(
        <Kind sprite="Common/loot-cash" explosionScaleAnimationCurve="1" moveScaleAnimationCurve="1" lootItemAlphaCurve="1">
          <lootSpriteRanks>
            <Rank spriteNum="8"><minBigAmount number="1" units="1"/></Rank>
            <Rank spriteNum="5"><minBigAmount number="100"/></Rank>
          </lootSpriteRanks>
        </Kind>)");
    SpriteRankLootType kind;
    Engine::Assets::Instance().Load("Kind", kind);
    // The order in the list decides, not the size of the threshold: 2000 gets the 5 sprites of the
    // last rank, not the 8 of the one before. An amount that reaches no rank, such as 5, still
    // gets one sprite.
    EXPECT_EQ(kind.GetSprites(BigNumber(2000)).size(), 5U);
    EXPECT_EQ(kind.GetSprites(BigNumber(5)).size(), 1U);
}

TEST_F(LootTest, TheCounterCatchesUpWhenTheLastSpriteHasLanded) {
    const int pooled = ObjectPool::CountAllPooled();
    int shownAtTheEnd = 0;
    // The callback reads the display at the moment it is called, which proves that the offset is
    // released before the caller hears of the end.
    LootUtils::PlayDiamondAnimation(6, 20, Origin, SortingLayer::Dialog,
                                    [&] { shownAtTheEnd = offsets.DisplayedCoins(); });

    ASSERT_EQ(Flying().size(), 6U);
    const auto* canvas = Flying().front()->GetObject().GetComponentInParent<Engine::Canvas>();
    EXPECT_EQ(canvas->GetSortingLayer(), SortingLayer::Dialog);
    EXPECT_GT(canvas->SortingOrder(), UIManager::Instance().CurDialogBaeDepth());
    Wait(0.9);
    EXPECT_THAT(counter->touches, testing::AllOf(testing::Gt(0), testing::Lt(6)));
    // Some sprites have landed, yet all 20 are still held back: the amount is not released sprite
    // by sprite.
    EXPECT_EQ(offsets.DisplayedCoins(), 30);

    Wait(WholeBurst);
    EXPECT_EQ(shownAtTheEnd, 50);
    EXPECT_EQ(counter->touches, 6);
    EXPECT_EQ(counter->bursts, 1);
    // Each sprite taken from a pool has gone back to one.
    EXPECT_EQ(ObjectPool::CountAllPooled(), pooled);
}

TEST_F(LootTest, CashMayCarryItsAmountOrWaitAndLeaveTheOffsetToItsCaller) {
    Aim(LootType::GetNumCashType());
    // This burst waits half a second and adds no offset of its own. Hence just the single sprite
    // with the number is in the air below, and 250 are held rather than 550.
    LootUtils::PlayCashLootAnimation(BigNumber(300), Origin, {}, Finish(), false, 0.5F);
    LootUtils::PlayNumCashLootAnimation(BigNumber(250), Origin);

    ASSERT_EQ(Flying().size(), 1U);
    EXPECT_EQ(Flying().front()->GetObject().GetComponentInChildren<Engine::Text>()->GetText(), "+250");
    EXPECT_EQ(offsets.GetCurrencyOffset(Currency::Cash).RevertToDouble(), 250);
    Wait(0.5 + WholeBurst);
    EXPECT_TRUE(offsets.GetCurrencyOffset(Currency::Cash).IsZero());
    EXPECT_EQ(finished, 1);
}

TEST_F(LootTest, ABurstWithoutSpritesOrACounterEndsAtOnce) {
    LootUtils::PlayGoldTicketAnimation(0, 4, Origin, {}, Finish());
    LootHudManager::Instance().RemoveLootTarget(LootType::CashExpress());
    // The group is made here and handed over, and the burst must release it even though there is
    // no counter to fly to. Both bursts call back without any time passing.
    LootUtils::PlayCashExpressAnimation(3, Origin, lootOffsets.AddCurrencyOffset(LootType::CashExpress(), 3), {},
                                        Finish());

    EXPECT_EQ(finished, 2);
    EXPECT_EQ(offsets.DisplayedGoldTickets(), 9);
    EXPECT_EQ(lootOffsets.DisplayedCashExpressTimes(), 5);
}

TEST_F(LootTest, AHugeCountFliesAFewSpritesAndLandsInFull) {
    // The sprites are capped, but the amount is not: far more than the nine tickets owned is held
    // back and must be released in full.
    LootUtils::PlayGoldTicketAnimation(2'000'000'000, 2'000'000'000, Origin, {}, Finish());
    EXPECT_LE(Flying().size(), 50U);

    Wait(WholeBurst + 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(offsets.DisplayedGoldTickets(), 9);
}

TEST_F(LootTest, ABurstOutlastsItsSpritesAndItsCounter) {
    LootUtils::PlayDiamondAnimation(4, 20, Origin, {}, Finish());
    Wait(0.1);
    // A destroyed sprite never lands, so the end of the burst must not depend on counting
    // landings. The same goes for the counter as its goal.
    Flying().front()->GetObject().Destroy();
    Wait(0.5);
    Flying().back()->GetObject().Destroy();
    counter->GetObject().Destroy();

    Wait(WholeBurst);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(offsets.DisplayedCoins(), 50);
    EXPECT_THAT(Flying(), testing::IsEmpty());
}

TEST_F(LootTest, StoppingTheScreensTasksOrQuittingLeavesNothingBehind) {
    LootUtils::PlayCashExpressAnimation(3, Origin, NoOffsetGroup, {}, Finish());
    Wait(0.4);
    EXPECT_EQ(lootOffsets.DisplayedCashExpressTimes(), 2);

    TaskManager::StopAllTasksInGroup(TaskManager::UI_GROUP_ID);
    // The release and the removal of the sprites are checked one frame after the stop.
    Step();
    EXPECT_EQ(lootOffsets.DisplayedCashExpressTimes(), 5);
    EXPECT_THAT(Flying(), testing::IsEmpty());

    LootUtils::PlayDiamondAnimation(4, 20, Origin, {}, Finish());
    EndWorld();
    // Neither the stopped burst nor the one cut off by the end of the world may call back.
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace Velmora
