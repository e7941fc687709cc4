/*
 * Runs the schedule of an offer from its saved last time and its count of takes. Refresh decides
 * from these whether the offer is shown, and sets one timer for the next change. The start, each
 * midnight, the unlock event, a take, a skip and the end of a stay all lead back to it, the last
 * three after writing the new last time.
 */
#include "economy/offers/BaseCreator.h"

#include "ads/AdsMediationService.h"
#include "backend/config/VoskConfigCache.h"
#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "foundation/startup/GameManager.h"

namespace Velmora {

BaseCreator::BaseCreator(const CreatorRules& rules) : _rules(rules) {
    EventBus::Instance().OnNewEventUnlocked.Subscribe(*this, [this](EventType eventType) {
        if (NeedHandleNewEventUnlocked(eventType)) Refresh();
    });
    GameManager::Instance().onApplicationPause.Subscribe(*this, [this](bool isPaused) { OnPaused(isPaused); });
}

CreatorData& BaseCreator::Data() const {
    return *Progress().GetCreatorDataByType(_rules.type);
}

TimeSpan BaseCreator::ApperTimeSpan() const {
    return _appearTimer ? _appearTimer->RemainingTime() : TimeSpan::zero();
}

void BaseCreator::Start() {
    _appearTimer.reset();
    // The sign-in of a restart may have switched the offer off, and then no refresh would ever hide it.
    _isAvailable = false;
    RefreshDaily();
}

void BaseCreator::RefreshDaily() {
    Refresh();
    GameTime::ScheduleAt(_dailyRefreshTask, GameTime::MidnightAfter(GameTime::Now()), [this] { RefreshDaily(); });
}

void BaseCreator::Refresh() {
    // While the offer is locked or switched off, Refresh leaves the timer and the state as they
    // are, which is why Start clears both beforehand.
    if (!Player().FeatureSwitcher.IsCreatorUnlocked(_rules.type)) return;
    if (!VoskClient::VoskConfigCache::Instance().RemoteConfig().bonus_config.IsCreatorEnable(_rules.type)) return;
    if (!HasSomethingToOffer()) return OnDisappear();

    CreatorData& data = Data();
    const DateTime lastTime = data.LastObtainTime();
    // MinDateTime stands for no earlier offer: it resets no count, and the wait added to it below
    // is long over, so the offer appears at once.
    if (lastTime != MinDateTime && GameTime::DaysSince(lastTime) != 0) data.ObtainTimesOfDay = 0;
    if (data.ObtainTimesOfDay() >= _rules.takesPerDay) {
        _appearTimer.reset();
        return OnDisappear();
    }

    // With the default 300 seconds and a last time of 12:00, a refresh at 12:03 hides the offer
    // and waits until 12:05, while one at 12:06 shows it for 90 seconds.
    const DateTime appearTime = lastTime + GameTime::Seconds(_rules.intervalSeconds);
    if (appearTime <= GameTime::Now()) {
        GameTime::ScheduleIn(_appearTimer, _rules.staySeconds, [this] { OnScheduledDisappear(); });
        OnAppear();
    } else {
        GameTime::ScheduleAt(_appearTimer, appearTime, [this] { Refresh(); });
        OnDisappear();
    }
}

void BaseCreator::OnScheduledDisappear() {
    // The wait counts from the planned end of the stay, not from now, so a timer that fires late
    // does not push the next offer back.
    Data().LastObtainTime = _appearTimer->ScheduledTime();
    Refresh();
}

void BaseCreator::OnAppear() {
    _isAvailable = true;
    OnStateUpdate.Raise(true);
}

void BaseCreator::OnDisappear() {
    _isAvailable = false;
    OnStateUpdate.Raise(false);
}

void BaseCreator::MakeADeal() {
    // The count goes up before the refresh, so with the default limit the 15th take hides the
    // offer for the rest of the day.
    Data().ObtainTimesOfDay += 1;
    Data().LastObtainTime = GameTime::Now();
    Refresh();
}

void BaseCreator::Skip() {
    Data().LastObtainTime = GameTime::Now();
    Refresh();
}

void BaseCreator::OnPaused(bool isPaused) {
    if (!NeedInterruptTimeDuringShowingAd()) return;
    // Resuming does not ask for a running ad, since it may be over by then. Pausing needs both a
    // shown offer and a running ad, so in other pauses the stay runs on.
    if (!isPaused) return TimerService::Instance().ResumeTimerTask(_appearTimer);
    if (_isAvailable && AdsMediationService::Instance().IsShowingAd()) {
        TimerService::Instance().PauseTimerTask(_appearTimer);
    }
}

}  // namespace Velmora
