#pragma once

#include <optional>

#include "economy/notices/EventBus.h"
#include "engine/core/Event.h"
#include "foundation/records/OfferRecords.h"
#include "foundation/time/TimerTask.h"

namespace Velmora {

/// What sets one kind of offer apart in the schedule.
struct CreatorRules {
    CreatorType type;
    EventType unlockEvent;
    // The defaults are those of the offers that drift across the play screen.
    float intervalSeconds = 300;
    float staySeconds = 90;
    int takesPerDay = 15;
    /// Whether the stay stands still while a video plays.
    bool waitsForAds = true;
};

/// Decides when one kind of offer is shown, how long it stays, and how often a day it can be taken.
class BaseCreator : public Engine::Tracked {
public:
    /// Raised with whether the offer is shown, at every refresh and so also without a change.
    Engine::Event<bool> OnStateUpdate;

    CreatorType GetCreatorType() const { return _rules.type; }
    float GetAppearIntervalTimeInSecond() const { return _rules.intervalSeconds; }
    float GetMaxStayTimeInSecond() const { return _rules.staySeconds; }
    int GetMaxClaimTimes() const { return _rules.takesPerDay; }
    bool NeedInterruptTimeDuringShowingAd() const { return _rules.waitsForAds; }
    bool NeedHandleNewEventUnlocked(EventType eventType) const { return eventType == _rules.unlockEvent; }

    bool IsAvailable() const { return _isAvailable; }
    /// Until the offer appears or, while it is shown, goes away; zero when it waits for neither.
    TimeSpan ApperTimeSpan() const;
    bool IsIdle() const { return ApperTimeSpan() == TimeSpan::zero(); }

    /// Puts the offer on the game clock: after construction, and again after a restart.
    void Start();
    /// Shows or hides the offer as its saved schedule says.
    void Refresh();
    /// Declines the offer, which does not count against the day's takes.
    virtual void Skip();
    void OnPaused(bool isPaused);

protected:
    /// The stay of an offer that waits until it is taken.
    static constexpr float LongStaySeconds = 99'999;

    explicit BaseCreator(const CreatorRules& rules);

    /// While this is false the offer stays hidden.
    virtual bool HasSomethingToOffer() const { return true; }
    virtual void OnAppear();
    virtual void OnDisappear();
    /// Counts a take and starts the wait for the next offer.
    void MakeADeal();

private:
    CreatorData& Data() const;
    /// Refreshes now and at every local midnight.
    void RefreshDaily();
    void OnScheduledDisappear();

    CreatorRules _rules;
    TimerHandle _appearTimer;
    TimerHandle _dailyRefreshTask;
    bool _isAvailable = false;
};

/// An offer whose prize can be looked at before it is taken.
template <class Bonus>
class BonusOperator {
public:
    virtual Bonus PreviewBonus() = 0;
    /// Grants the prize; nothing when it cannot be had.
    virtual std::optional<Bonus> ClaimBonus() = 0;

protected:
    ~BonusOperator() = default;
};

}  // namespace Velmora
