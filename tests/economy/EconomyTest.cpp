/*
 * Sets up an economy for tests from tables, a save and a remote configuration held in memory, and
 * moves its clock. Rows collects table text, and Boot loads it together with the save and
 * remoteConfig, so a test sets all three before it boots. Tables and remoteConfig belong to the
 * fixture and outlast a Relaunch, which loads them again.
 */
#include "EconomyTest.h"

#include "backend/config/VoskConfigCache.h"
#include "debug/DebugManager.h"
#include "economy/notices/GameNotify.h"
#include "engine/fields/Json.h"
#include "foundation/startup/GameManager.h"
#include "foundation/time/TimerService.h"
#include "platform/time/FrameTime.h"
#include "support/game/TestTables.h"

namespace Velmora {
namespace {

const std::map<std::string, std::string> Columns = {
    {"BusinessConfig", "id,name,buy_fisrt,Rate,single,time"},
    {"UpgradeableConfig", "id,businessID,type,profit,price"},
    {"UpgradeAngel", "id,businessID,type,profit,price"},
    {"Managers", "ID,business_ID,type,profit,price,price_type"},
    {"breakpoint", "number,profit,speed,effect_businessID"},
    {"GildConfig", "level,profit,cost"},
    {"TaskData", "goalID,goal_type,parameter,goal_reawrd"},
    {"GoalData", "goalID,goal_type,parameter,goal_reawrd"},
    {"QuestionData", "question_ID,option_1_reward,option_2_reward"},
    {"Freebonus", "weight,reward"},
    {"LoginAward", "login_award"},
    {"BusinessBubble",
     "BubbleMaxStayTimeInSecond,BubbleAppearIntervalTimeInSecond,BubbleEnergy,BubbleCashRewardRate,"
     "BoostStayTimeInSecond,BoostCashRewardIntervalTimeInSecond"},
};

}  // namespace

EconomyTest::EconomyTest() {
    Rows("BusinessConfig", "1,Steady,100,7,10,10\n2,Fast,1000,10,1,0.5\n3,Slow,5000,15,1000,100");
    Rows("BusinessBubble", "10,30,60,20,7,2");
}

void EconomyTest::Rows(const std::string& name, const std::string& rows) {
    const std::string path = (name == "LoginAward" ? "CSV/" : "CSV/0/") + name;
    // Rows for "breakpoint/1" take the headings of "breakpoint"; a name without a slash is looked
    // up whole, and one without headings throws. A second call for a table replaces its rows.
    _tables[path] = Columns.at(name.substr(0, name.find('/'))) + "\nnotes\n" + rows;
}

void EconomyTest::Boot(const SaveWith& save) {
    save.InstallWithoutBoot();
    StartEconomy();
}

void EconomyTest::StartEconomy() {
    // The clock is to follow the test's, without asking a server.
    DebugManager::Instance().SetIsDebug(true);
    DebugManager::Instance().SetIsLocalTime(true);
    VoskClient::VoskConfigCache::Instance().setConfig(remoteConfig);
    Testing::LoadTestTables(_tables);
    Economy().Initialize();
    GameNotify::Instance().Setup();
}

void EconomyTest::Relaunch(TimeSpan span) {
    GameManager::Instance().onApplicationPause.Raise(true);
    // Taken before RestartWorld, so that the next start has nothing but this text to go by.
    const std::string saved = Engine::ToJson(Player());
    RestartWorld();
    clock.Advance(span);
    Boot(SaveWith().And([&](UserData& player) { Engine::ReadJsonText(saved, Engine::Field(player)); }));
}

void EconomyTest::Play(TimeSpan span) {
    constexpr TimeSpan Stride = 250ms;
    // Stopping at two strides leaves at least 250 ms for the last frame instead of a scrap: 600 ms
    // goes as 250 and 350.
    for (; span >= 2 * Stride; span -= Stride) Jump(Stride);
    Jump(span);
}

void EconomyTest::Jump(TimeSpan span) {
    // Step adds the last FrameTime, so the whole comes to span.
    clock.Advance(span - Platform::FrameTime);
    Step();
}

void EconomyTest::Away(TimeSpan span) {
    GameManager::Instance().onApplicationPause.Raise(true);
    clock.Advance(span);
    GameManager::Instance().onApplicationPause.Raise(false);
}

void EconomyTest::AwayUntilRestart(TimeSpan span) {
    GameManager::Instance().onApplicationPause.Raise(true);
    // Without its timers the frame in Jump leaves their work undone, so onRestart has to set it
    // going again.
    TimerService::Instance().CancelAllTimerTask();
    Jump(span);
    GameManager::Instance().onRestart.Raise();
}

}  // namespace Velmora
