#include "pacing/BareEconomy.h"

#include "backend/config/VoskConfigCache.h"
#include "debug/DebugManager.h"
#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/DataManager.h"
#include "foundation/time/TimerService.h"
#include "platform/Paths.h"
#include "platform/storage/Files.h"

namespace Pacing {

using namespace Velmora;

BareEconomy::BareEconomy(std::uint64_t seed) : _driver({.firstScene = "", .seed = seed}) {
    GameManager::Instance().SetEnabled(false);
    GameManager::Instance().SetUserData(std::make_unique<UserData>());
    Progress().Cash = BigNumber(DataManager::StartingCash);

    // As in the game, the clock is the first to hear of a pause. Here it never asks a server.
    TimerService::Instance();
    DebugManager::Instance().SetIsDebug(true);
    DebugManager::Instance().SetIsLocalTime(true);

    const std::string remoteConfig = Platform::Files::Read(Platform::ConfigFolder() + "/remote_config.json");
    VoskClient::VoskConfigCache::Instance().setConfig(remoteConfig);
    DataManager::Instance().Initialize(EventTheme::MainMap);
    BusinessService::Instance().Initialize();
}

void BareEconomy::PlayOneFrame() {
    _driver.Clock().Advance(FrameLength);
    _driver.GetApplication().Step();
}

void BareEconomy::Away(Platform::TimeSpan span) {
    // The game manager passes a pause on only once it has booted the whole game.
    GameManager::Instance().onApplicationPause.Raise(true);
    _driver.GetApplication().SetPaused(true);
    _driver.Clock().Advance(span);
    _driver.GetApplication().SetPaused(false);
    GameManager::Instance().onApplicationPause.Raise(false);
}

}  // namespace Pacing
