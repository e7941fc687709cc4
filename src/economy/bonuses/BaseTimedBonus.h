#pragma once

#include "engine/core/Event.h"
#include "foundation/records/OfferRecords.h"
#include "foundation/time/TimerTask.h"

namespace Velmora {

/// A boost that runs until its saved end time, whether or not the game is open.
class BaseTimedBonus {
public:
    virtual ~BaseTimedBonus() = default;

    /// Raised with true when the bonus starts and with false when it stops, but not when it is extended.
    Engine::Event<BaseTimedBonus&, bool> OnStateUpdate;

    /// The profit while it runs.
    virtual double GetMaxProfit() const = 0;
    /// The most time that can be left.
    virtual TimeSpan MaxProfitTime() const { return PerProfitTime(); }
    /// The time that one claim adds.
    virtual TimeSpan PerProfitTime() const = 0;
    virtual TimedBonusType GetTimedBonusType() const = 0;
    /// Whether the profit is a term of a sum, rather than a factor.
    virtual bool IsAddendProfit() const = 0;

    bool Enable() const { return _enable; }
    /// While it is stopped: 0 for a term, 1 for a factor.
    double CurrentProfit() const;
    /// MinDateTime while it is stopped.
    DateTime BonusEndTime() const;
    /// Zero once it has run out; TimeSpan::min() if it has not run.
    TimeSpan RemainTimeSpan() const;

    /// Starts or stops as the saved end time says.
    void RefreshStatus();
    void AddBonusIntervalTime(TimeSpan addTimeSpan);
    void Claim() { AddBonusIntervalTime(PerProfitTime()); }
    /// Takes the bonus's end off the game clock.
    void Reset() { _timerTask.reset(); }

private:
    void RunUntil(DateTime end);
    void OnBonusEnd();
    void SetEnable(bool enable);
    void ReportToGoals() const;

    TimerHandle _timerTask;
    bool _enable = false;
};

}  // namespace Velmora
