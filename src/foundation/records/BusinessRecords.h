#pragma once

#include "foundation/save/GsonObject.h"

// What is saved for each business.

namespace Velmora {

/// A business's level and production cycle. The `History` values survive a prestige reset.
class BusinessData : public GsonObject {
public:
    Property<int> BusinessID;
    Property<int> HistoryHighestCustomerCount;
    /// Customers that cost nothing, and so do not raise the price.
    Property<int> GiftCustomerCount;
    Property<bool> HistoryIsBuilt;
    Property<bool> HistoryHasAutoCollect;
    Property<bool> IsCashWaiting;
    Property<bool> CanShowCashPerSec;
    /// MinDateTime while no cycle is running.
    Property<DateTime> ProductionStartingTime;

    int CustomerCount() const { return _customerCount(); }
    bool IsBuilt() const { return _isBuilt(); }
    bool HasAutoCollect() const { return _hasAutoCollect(); }

    // Each of these also brings its `History` value up to date.
    void SetCustomerCount(int count);
    void SetIsBuilt(bool isBuilt);
    void SetHasAutoCollect(bool hasAutoCollect);

    void ResetOnAscension();
    void Describe(Engine::Fields& fields);

private:
    void UpdateHistory();

    Property<int> _customerCount;
    Property<bool> _isBuilt;
    Property<bool> _hasAutoCollect;
};

/// The energy meter of a business's reward bubble.
struct BubbleData : GsonObject {
    Property<int> BusinessID;
    Property<float> Energy;

    void Describe(Engine::Fields& fields);
};

/// A business's gild level; 0 is not gilded.
struct GildData : GsonObject {
    Property<int> BusinessID;
    Property<int> GildLevel;

    void Describe(Engine::Fields& fields);
};

/// The game clock and the running bonuses at the last pause, from which offline earnings are worked out.
struct LastActiveInfo : GsonObject {
    Property<DateTime> LastActiveTime;
    Property<DateTime> LastDoubleCashEndTime;
    Property<DateTime> LastSpeedUpEndTime;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
