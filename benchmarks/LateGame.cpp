/*
 * Brings a freshly started game into the state that the benchmarks measure, by stepping past the
 * loading and then changing the services and the player's data directly.
 */
#include "LateGame.h"

#include <chrono>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/goals/GoalService.h"
#include "foundation/startup/GameManager.h"
#include "guide/GuideService.h"
#include "ui/dialog/UIManager.h"
#include "ui/dialog/UIResourceDefine.h"

namespace Benchmarks {

using namespace Velmora;

void PlayUntilLateGame(Playtest::Driver& driver) {
    constexpr int CustomersEach = 200;
    while (GameManager::Instance().IsLoading()) driver.Step();
    // Only reached once loading is over, as the loop above steps until then.
    GuideService::Instance().SetGuideSwitch(false);
    UIManager::Instance().CloseDialog(DialogID::DialogID_UIStoryDialog);

    BusinessService& economy = BusinessService::Instance();
    for (const auto& business : economy.AllBusinesses()) {
        // Building comes first, and a business that already stands is not built again.
        if (!business->IsBuilt()) business->Build(false);
        business->AddCustomers(CustomersEach, BigNumber(), false);
        business->UnlockAutoCollect();
    }
    Progress().AlreadyGotAngelAmount = BigNumber(1, 1);
    economy.SetIsSupportUpgradeAll(true);

    // A week's last reward has been missed.
    Player().CheckInData.FirstCheckInTime = driver.Clock().UtcNow() - std::chrono::weeks(1);
    // Only the first day is checked in although the week has passed. The data is set before
    // InitializeCheckIn is called.
    Player().CheckInData.CheckInDays = std::vector<int>{1};
    economy.InitializeCheckIn();
    GoalService::Instance().InitializeDailyGoal();
    // Leaves time for whatever the changes above have started.
    driver.Wait(std::chrono::seconds(2));
}

}  // namespace Benchmarks
