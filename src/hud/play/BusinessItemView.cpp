/*
 * Runs one business row: its lock, production bar, customer count, cash bubble and video. Setup
 * creates the logic object, which subscribes to the models and calls back into the refresh methods
 * here, then loads the locked or the unlocked look. Values that move all the time, such as the bar
 * and the countdown, are polled in GameUpdate, while the rest is refreshed by events. Texts are
 * rewritten only when their value changes or a dirty flag is set. The video starts with the
 * unlocked look and follows production, pauses and random rests.
 */
#include "hud/play/BusinessItemView.h"

#include "economy/BusinessService.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/Business.h"
#include "engine/canvas/RectMask.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/numbers/Rounding.h"
#include "hud/play/BusinessBubbleView.h"
#include "hud/play/FlashLight.h"
#include "platform/Random.h"
#include "ui/buttons/NonDrawingGraphic.h"
#include "ui/effects/EffectUtil.h"
#include "ui/indicators/ProgressBar.h"
#include "ui/services/DialogUtils.h"
#include "ui/services/GildViewService.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessViewSetting.h"
#include "ui/video/VideoPlayerCtrlComponent.h"

namespace Velmora {
namespace {

const Engine::Registered<BusinessItemView> registered;

/// An automatic cycle of fewer seconds is too quick to follow, so its bar stays full.
constexpr double ProductionFullThroldhold = 1.0;
/// Enough of the customers' bar to be seen.
constexpr float SmallestMilestoneProgress = 0.03F;
constexpr float UnlockSlideDistance = 400;
constexpr float UnlockSlideSeconds = 0.4F;

/// Rounded down, except that "00:00:01" holds until half a second is left.
int CountdownSeconds(double secondsLeft) {
    // For example 2.7 gives 2, and 0.8 is floored to 0 but raised to 1, while 0.5 gives 0.
    return secondsLeft > 0.5 ? std::max(FloorToInt(secondsLeft), 1) : 0;
}

}  // namespace

void BusinessItemView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("industryUnlockTrans", _industryUnlockTrans);
    fields.Required("industryLockTrans", _industryLockTrans);
    fields.Required("industryLockMoveTrans", _industryLockMoveTrans);
    fields.Required("expandLockTrans", _expandLockTrans);
    fields.Required("lockIconTrans", _lockIconTrans);
    fields.Required("lockMask", _lockMask);
    fields.Required("industryIcons", _industryIcons);
    fields.Required("industryTitles", _industryTitles);

    fields.Required("industryRevenueProgress", _industryRevenueProgress);
    fields.Required("industryRevenueTMP", _industryRevenueTMP);
    fields.Required("industryCountdownTMP", _industryCountdownTMP);
    fields.Required("progress_fill", _progressFill);
    fields.Required("progress_bg", _progressBg);
    fields.Required("progress_fullprogress", _progressFullprogress);
    fields.Required("clickStartProductionButton", _clickStartProductionButton);
    fields.Required("autoProductionFlagTrans", _autoProductionFlagTrans);
    fields.Required("industryNumberProgress", _industryNumberProgress);
    fields.Required("industryNumberTMP", _industryNumberTMP);
    fields.Required("customer_fill", _customerFill);
    fields.Required("customer_bg", _customerBg);
    fields.Required("levelUpWhiteLightImage", _levelUpWhiteLightImage);
    fields.Required("progressBarLightImage", _progressBarLightImage);
    fields.Required("breakPointLightImage", _breakPointLightImage);
    fields.Required("businessBubbleView", _businessBubbleView);

    fields.Required("videoPlayerCtrl", _videoPlayerCtrl);
    // These four are optional because the header gives each a default.
    fields.Optional("minDelayStartTime", _minDelayStartTime);
    fields.Optional("maxDelayStartTime", _maxDelayStartTime);
    fields.Optional("minIntervalTime", _minIntervalTime);
    fields.Optional("maxIntervalTime", _maxIntervalTime);

    DescribeBuying(fields);
    DescribeGild(fields);
}

// A row that was never set up gives -1, which makes its Row() -2.
int BusinessItemView::BusinessId() const {
    return _logic ? GetBusiness().BusinessId() : -1;
}

void BusinessItemView::Setup(std::shared_ptr<Business> business) {
    // Comes first, because BusinessId and GetBusiness below read through the logic object.
    _logic.emplace(std::move(business), *this);
    const Engine::Sprite icon = ViewSettings().GetBusinessViewSetting().GetIconSpriteById(BusinessId());
    for (const auto& image : _industryIcons) image->SetSprite(icon);
    for (const auto& title : _industryTitles) title->SetText(GetBusiness().DisplayName());

    if (GetBusiness().IsBuilt()) {
        // The business was built earlier, so the lock goes away without its animation.
        LoadUnlockView(false);
        SwitchNormalView();
    } else {
        LoadLockView();
    }
    // Gild mode outlasts a rebuild of the screens.
    if (GildViewService::Instance().GildStateOn()) SwitchToGildView();
    BindBuyButtons();
    _clickStartProductionButton->Bind(*this, [this] { OnStartProductionButtonClicked(); });
    RefreshProductionState();
    // Fills the bar, the texts and the buy button now, so that the row does not show its initial
    // contents until the next frame.
    GameUpdate();
}

void BusinessItemView::GameUpdate() {
    // A row that was never set up has no models to read.
    if (!_logic) return;
    if (GetBusiness().IsBuilt()) {
        UpdateBusinessProduction();
        RefreshBusinessRevenue();
        UpdateContinueDropMoneyEffect();
    }
    UpdateBuyButton();
}

void BusinessItemView::OnPause() {
    _paused = true;
    RefreshVideoState();
}

void BusinessItemView::OnResume() {
    _paused = false;
    RefreshVideoState();
}

void BusinessItemView::OnRecycle() {
    StopListening();
    // This ends the listening but keeps the logic object, so BusinessId still answers afterwards.
    _logic->Recycle();
    _businessBubbleView->OnRecycle();
    // A row recycled while still locked never initialised its player.
    if (_hasInitVideoPlayer) _videoPlayerCtrl->OnRecycle();
}

void BusinessItemView::SpawnEffect(const Engine::Prefab& effect, Engine::Object& parent, float seconds) {
    EffectUtil::SpawnEffect(effect, parent, seconds, {.layerId = Engine::SortingLayer::Screen});
}

// The lock

void BusinessItemView::LoadLockView() {
    _industryUnlockTrans->SetActive(false);
    _industryLockTrans->SetActive(true);
    _expandLockTrans->SetActive(true);
}

// Used both by Setup, for a business already built, and by the logic when one is built during
// play. The unlocked part is switched on first in either case, so with the animation it is already
// there when the lock slides off.
void BusinessItemView::LoadUnlockView(bool playUnlockAnim) {
    _industryUnlockTrans->SetActive(true);
    _expandLockTrans->SetActive(false);
    if (playUnlockAnim) {
        PlayBusinessUnlockAnim();
    } else {
        // Without the animation the lock is hidden here. With it, the lock must stay active until
        // the slide ends, and the tween hides it then.
        _industryLockTrans->SetActive(false);
    }
    // Done here and not in Setup, so a locked row does not initialise a video.
    InitBusinessItemVideoPlayerView();
    LoadBusinessBubbleView();
    RefreshIndustryCountView();
}

void BusinessItemView::PlayBusinessUnlockAnim() {
    _lockIconTrans->SetActive(false);
    // The mask clips the lock as it moves out of its cell.
    _lockMask->SetEnabled(true);
    // The target is worked out from the present position: a lock at y = 0 slides to 400 in 0.4 s.
    const float top = _industryLockMoveTrans->Transform().LocalPosition().y + UnlockSlideDistance;
    Engine::Tweens::LocalMoveY(*_industryLockMoveTrans, top, UnlockSlideSeconds).OnComplete([this] {
        _industryLockTrans->SetActive(false);
    });
}

void BusinessItemView::LoadBusinessBubbleView() {
    if (auto bubble = BusinessService::Instance().FindBusinessBubbleById(BusinessId())) {
        _businessBubbleView->InitBubbleView(_logic->SharedBusiness(), std::move(bubble));
    } else {
        // With no bubble set, this refresh finds nothing waiting and hides the bubble view.
        _businessBubbleView->RefreshBubbleViewState();
    }
}

// Production and customers

void BusinessItemView::UpdateBusinessProduction() {
    const Business& business = GetBusiness();
    const double duration = business.ProductionDuration();
    // Both conditions are needed: a cycle of 0.5 s that the player starts by hand still shows its
    // real progress.
    const bool staysFull = duration < ProductionFullThroldhold && business.HasAutoCollect();
    const float progress = staysFull ? 1 : business.ProductingPercent();
    _progressFullprogress->SetActive(staysFull);
    _industryRevenueProgress->SetProgress(progress, false);
    // A 10 s cycle at 0.25 has 7.5 s left and shows 7. A bar that stays full has a progress of 1,
    // so its countdown shows 0.
    ShowCountdown(CountdownSeconds(duration * (1 - progress)));
}

void BusinessItemView::ShowCountdown(int seconds) {
    // Called every frame, but the text is built only when the whole second changes. The field
    // starts at -1, which CountdownSeconds never returns, so the first call always writes.
    if (std::exchange(_countdownSeconds, seconds) == seconds) return;
    _industryCountdownTMP->SetText(DialogUtils::TimeSpanToHMSString(std::chrono::seconds(seconds)));
}

void BusinessItemView::RefreshBusinessRevenue() {
    // Reads and clears the flag in one step. It starts out set, so the first call writes the text.
    if (!std::exchange(_businessRevenueDisplayDirty, false)) return;
    const Business& business = GetBusiness();
    const std::string amount = business.CanShowCashPerSec() ? FormatText("{0}/s", business.PerSecRevenueAnyTime())
                                                            : business.ProductionRevenue().ToString();
    _industryRevenueTMP->SetText("<voffset=+0.09em><sprite=0></voffset><space=.1em>" + amount);
}

void BusinessItemView::RefreshIndustryCountView() {
    const int customers = GetBusiness().CustomerCount();
    // The icon depends on the mode, so a change of _inGildState shows here only after another
    // refresh.
    const char* head = _inGildState ? "<sprite=7>" : "<sprite=6>";
    const Breakpoint* track = _logic->GetBreakpoint();
    // With no milestone ahead there is nothing to measure against: the bar is full and the text
    // gives the count alone.
    if (!track || track->IsFinished()) {
        _industryNumberProgress->SetProgress(1, false);
        _industryNumberTMP->SetText(FormatText("{0}{1}", head, customers));
        return;
    }
    const int last = track->LastBreakpointLevel();
    const int next = track->CurrentBreakpointLevel();
    // Measures only the stretch between two milestones. With 30 customers between 25 and 50 it is
    // 5 / 25 = 0.2, and the text reads 30/50. At exactly 25 it is 0, which the next line raises to
    // 0.03.
    const float progress = static_cast<float>(customers - last) / static_cast<float>(next - last);
    _industryNumberProgress->SetProgress(std::max(progress, SmallestMilestoneProgress), false);
    _industryNumberTMP->SetText(FormatText("{0}{1}/{2}", head, customers, next));
}

void BusinessItemView::PlayProgressLevelUpAnim() {
    _levelUpWhiteLightImage->Flash();
    _progressBarLightImage->Flash();
}

void BusinessItemView::PlayBreakpointLightAnim() {
    _breakPointLightImage->Flash();
}

// Reads everything from the business, so it can be called after any change of production or
// automatic collection. The start button is offered only to a manual business that is idle.
void BusinessItemView::RefreshProductionState() {
    const Business& business = GetBusiness();
    _clickStartProductionButton->SetActive(!business.IsProducing() && !business.HasAutoCollect());
    _autoProductionFlagTrans->SetActive(business.HasAutoCollect());
    RefreshVideoState();
}

void BusinessItemView::OnStartProductionButtonClicked() {
    // A tap during a running cycle must not start another.
    if (GetBusiness().IsProducing()) return;
    GetBusiness().StartProduction(true);
    // Hides the start button and lets the video run.
    RefreshProductionState();
}

// The scene

void BusinessItemView::InitBusinessItemVideoPlayerView() {
    // LoadUnlockView may run more than once, but a second pass here would initialise the player
    // again and add a second loop callback.
    if (std::exchange(_hasInitVideoPlayer, true)) return;
    _videoPlayerCtrl->Init(BusinessId());
    _videoPlayerCtrl->OnLoopPointReachedCallBack.Subscribe(*this, [this](auto&&...) {
        // Set before the rest begins. From the first finished loop on, RefreshVideoState may cut a
        // rest short.
        _videoHasLooped = true;
        DelayVideo(_minIntervalTime, _maxIntervalTime);
    });
    // The first wait has its own range, by default 0 to 5 s, against 3 to 6 s between loops.
    DelayVideo(_minDelayStartTime, _maxDelayStartTime);
}

/// Automatic businesses rest for a random while, so that the rows do not all move at once.
void BusinessItemView::DelayVideo(float minSeconds, float maxSeconds) {
    // A manual business gets no rests: its video is continued or paused by RefreshVideoState
    // alone.
    if (!GetBusiness().HasAutoCollect()) return;
    _videoPlayerCtrl->DelayPlayVideo(Platform::Use<Platform::Random>().Range(minSeconds, maxSeconds));
}

void BusinessItemView::RefreshVideoState() {
    // Production and pause events also reach locked rows, whose player is not initialised yet.
    if (!_hasInitVideoPlayer) return;
    const Business& business = GetBusiness();
    // A pause outranks production. Without one, the video stops only when the business is neither
    // producing nor automatic.
    if (_paused || !(business.IsProducing() || business.HasAutoCollect())) return _videoPlayerCtrl->Pause();

    // A finished cycle cuts a rest short, but not the first one, which puts the rows out of step.
    if (_videoHasLooped || !_videoPlayerCtrl->IsWaitingToPlay()) _videoPlayerCtrl->Continue();
}

}  // namespace Velmora
