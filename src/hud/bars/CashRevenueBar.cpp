/*
 * Keeps a revenue text current by comparing the value in each late frame, and tints its texts
 * around an effect. `PlayAnimation` applies the tint, `OnAnimationEnd` starts the wait, and
 * `RestoreLater` then fades back to the colour taken in `OnInit`.
 */
#include "hud/bars/CashRevenueBar.h"

#include "economy/BusinessService.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

const Engine::Registered<CashRevenueBar> registered;

constexpr double TintHoldSeconds = 2.8;
constexpr float RestoreSeconds = 0.2F;

}  // namespace

void CashRevenueBar::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("numberTMP", _numberTMP);
    fields.Optional("tintTMPs", _tintTMPs);
    fields.Optional("tint", _tint);
    fields.Optional("effectView", _effectView);
}

void CashRevenueBar::OnInit() {
    ShowRevenue(BusinessService::Instance().GetDisplayPerSecondRevenue());
    _originColor = _numberTMP->GetColor();
}

void CashRevenueBar::OnRecycle() {
    StopDelayTask();
    if (_effectView) _effectView->Stop();
}

// Both the waiting restore and a running fade are ended first, since either would paint over the
// new tint.
void CashRevenueBar::PlayAnimation() {
    StopDelayTask();
    _restoreColorTween.Kill();
    if (_effectView) _effectView->Restart();
    OnAnimationStart();
}

void CashRevenueBar::OnAnimationStart() {
    Tint(_tint);
}

// A repeated call starts the wait afresh instead of adding a second restore.
void CashRevenueBar::OnAnimationEnd() {
    StopDelayTask();
    _delayTask = TaskManager::StartTask(RestoreLater(), TaskManager::UI_GROUP_ID);
}

void CashRevenueBar::OnLateFrame() {
    const BigNumber revenue = BusinessService::Instance().GetDisplayPerSecondRevenue();
    if (!revenue.ExactEquals(_displayRevenue)) ShowRevenue(revenue);
}

void CashRevenueBar::ShowRevenue(const BigNumber& revenue) {
    _displayRevenue = revenue;
    _numberTMP->SetText(revenue.ToString());
}

void CashRevenueBar::Tint(const Engine::Color& color) {
    for (const auto& text : _tintTMPs) text->SetColor(color);
}

// The member is emptied before the task is stopped, and having no task is fine.
void CashRevenueBar::StopDelayTask() {
    if (const Task task = std::exchange(_delayTask, nullptr)) task->Stop();
}

// The original colour is back about 3 seconds after the end of the animation: 2.8 of holding and
// 0.2 of fading.
Engine::Routine CashRevenueBar::RestoreLater() {
    co_await Engine::Seconds(TintHoldSeconds);
    if (_effectView) _effectView->PlayBackwards();

    const Engine::Color from = _numberTMP->GetColor();
    _restoreColorTween = Engine::Tweens::Value(
        *this, 0, 1, RestoreSeconds, [this, from](float share) { Tint(Engine::Lerp(from, _originColor, share)); });
}

}  // namespace Velmora
