#include "hud/buttons/ClaimButton.h"

#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<ClaimButton> registered;

constexpr double RefreshSeconds = 5;

bool IsPerfectClaim() {
    const Angel& angel = BusinessService::Instance().GetAngel();
    return angel.IsClaimAngelUnlocked() && angel.GetAngelClaimInfo().IsPerfectClaim;
}

}  // namespace

void ClaimButton::Initialized() {
    HudBottomButton::Initialized();
    StopLoop();
    _loopRefreshTask = TaskManager::StartTask(LoopRefresh(), TaskManager::UI_GROUP_ID);
}

void ClaimButton::OnRecycle() {
    StopLoop();
    StopListening();
}

void ClaimButton::ShowDialog() {
    // WIRE: open UIAngelDialog with BusinessService::Instance().GetAngel().
}

Engine::Routine ClaimButton::LoopRefresh() {
    for (;;) {
        while (_paused) co_await Engine::NextFrame();
        ShowRedDot(IsPerfectClaim());
        co_await Engine::Seconds(RefreshSeconds);
    }
}

void ClaimButton::StopLoop() {
    if (const Task task = std::exchange(_loopRefreshTask, nullptr)) task->Stop();
}

}  // namespace Velmora
